#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Another program run by ours, together with every process it starts: on
// POSIX systems it leads a process group of its own, on Windows it runs in a
// job object of its own, so that ending it ends its children too. Should our
// program be killed outright, with no chance to stop it, the job ends with it
// on Windows; on Linux the program itself is killed with ours, but what it
// started and left running lives on. Nothing here blocks unless it says so;
// everything runs on one thread, the one that lives as long as the program
// (on Linux the program is killed when the thread that started it ends).

namespace qv {

class ChildProgram {
public:
    // Paths and arguments as the system takes them (UTF-8 bytes on POSIX
    // systems, UTF-16 on Windows).
    using NativeString = std::filesystem::path::string_type;

    // How the program ended.
    struct End {
        // POSIX: ended by a signal, `code` is its number. Windows: ended by an
        // unhandled exception (an exit code 0xC…), `code` holds it.
        bool abnormal = false;
        int code = 0;  // the exit code otherwise
    };

    ChildProgram() = default;
    // Ends the program and its children if they still run.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Starts `program` (a full path) with `arguments`, each handed over as one
    // argument exactly as given, with no console window, its standard streams
    // on the null device, in our environment and current folder. 0 when it
    // started, otherwise the system's error code (errno / GetLastError()),
    // which start_error_text() turns into words.
    int start(const NativeString& program, const std::vector<NativeString>& arguments);

    // True once the program has ended (it never started counts as ended).
    // When it has, whatever it left running is ended too and end() says how
    // the program itself ended.
    bool ended();
    // Waits, without a time limit, until the program ends, then as ended().
    void wait();
    // Ends the program and everything it started: asks them to end
    // (SIGTERM), gives the program a second to do so, then ends what is left
    // (SIGKILL). On Windows the job's processes are ended at once. Blocks until
    // the program is gone.
    void stop();

    const End& end() const { return end_; }

private:
    void finish();
    void link();
    void unlink();

    End end_;
    bool running_ = false;
#ifdef _WIN32
    void* job_ = nullptr;
    void* process_ = nullptr;
#else
    int pid_ = 0;
#endif
    ChildProgram* next_running_ = nullptr;  // the programs still running, stopped at exit
};

// Ends every program still running, as stop() does; runs by itself when our
// program exits.
void stop_child_programs();

// The reason a start failed, in Russian words fit to follow a colon, for the
// error code that ChildProgram::start returned, e.g. "нет прав на запуск
// этого файла".
std::string start_error_text(int error);

// How a program ended abnormally, in Russian words, e.g. "процесс завершён
// сигналом 9 (принудительное завершение)".
std::string abnormal_end_text(const ChildProgram::End& end);

}  // namespace qv
