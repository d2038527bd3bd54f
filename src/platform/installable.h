#pragma once

#include <utility>

// A platform service used through its interface: the Qt implementation
// unless another one is installed (tests install recording fakes; the
// program installs its settings store for the life of its application). The
// Qt implementation is made the first time it is used in place of an
// installed one, and kept to the end of the program.

namespace qv {

template <class Interface, class QtImplementation>
class Installable {
public:
    static Interface& current() {
        if (Interface* const replacement = installed()) return *replacement;
        static QtImplementation qt;
        return qt;
    }

    // Installs `replacement` (not owned; nullptr: back to Qt's) and returns
    // the one it replaces.
    static Interface* install(Interface* replacement) { return std::exchange(installed(), replacement); }

private:
    static Interface*& installed() {
        static Interface* replacement = nullptr;
        return replacement;
    }
};

}  // namespace qv
