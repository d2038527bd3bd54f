/*
 * Test doubles for the program's platform services: message boxes, file dialogs, the settings
 * store, the process runner and the shell. Each fake class installs itself through its service's
 * set_ function when constructed, keeps the service that call returns, and installs that one again
 * when destroyed. Fakes made as scoped locals therefore nest and unwind in reverse order, and
 * copying is deleted so that one installation is never undone twice. Calls are appended to public
 * vectors that a test reads afterwards. The answers given back are public fields that a test sets
 * before the code under test asks.
 */
#pragma once

#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/processes.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <ostream>
#include <optional>
#include <utility>
#include <vector>

// Recording stand-ins for the platform interfaces. Each installs itself for
// its lifetime and puts back what it replaced.

namespace qv::testing {

// One box the code asked for. A plain message has no caption and is stored with an empty QString.
// The defaulted == lets a test compare the whole list of shown boxes with EXPECT_EQ.
struct ShownBox {
    enum class Kind { error, warning, question, message };
    Kind kind;
    QString text;
    QString caption;
    bool operator==(const ShownBox&) const = default;
};

// gtest uses this to print a ShownBox in failure messages. The kinds array is indexed by the
// enum's value, so its order must follow the declaration of Kind.
inline void PrintTo(const ShownBox& box, std::ostream* os) {
    static const char* const kinds[] = {"error", "warning", "question", "message"};
    *os << kinds[static_cast<int>(box.kind)] << " \"" << box.text.toStdString() << "\" / \""
        << box.caption.toStdString() << "\"";
}

class RecordingMessageBoxes final : public MessageBoxes {
public:
    // previous_ gets whatever was installed before, which may be another fake.
    RecordingMessageBoxes() : previous_(set_message_boxes(this)) {}
    ~RecordingMessageBoxes() override { set_message_boxes(previous_); }
    RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
    RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

    void show_error(const QString& text, const QString& caption) override {
        shown.push_back({ShownBox::Kind::error, text, caption});
    }
    void show_warning(const QString& text, const QString& caption) override {
        shown.push_back({ShownBox::Kind::warning, text, caption});
    }
    // Both yes/no forms record a question, so `shown` alone does not tell which of the two was
    // asked.
    bool ask_yes_no(const QString& text, const QString& caption) override {
        shown.push_back({ShownBox::Kind::question, text, caption});
        // Every yes/no question gets the same answer until the test changes answer_yes.
        return answer_yes;
    }
    Answer ask_yes_no_cancel(const QString& text, const QString& caption) override {
        shown.push_back({ShownBox::Kind::question, text, caption});
        return answer;
    }
    void show_message(const QString& text) override { shown.push_back({ShownBox::Kind::message, text, QString()}); }

    std::vector<ShownBox> shown;
    bool answer_yes = true;
    Answer answer = Answer::yes;  // of ask_yes_no_cancel

private:
    // Installed again by the destructor.
    MessageBoxes* previous_;
};

class FakeFileDialogs final : public FileDialogs {
public:
    FakeFileDialogs() : previous_(set_file_dialogs(this)) {}
    ~FakeFileDialogs() override { set_file_dialogs(previous_); }
    FakeFileDialogs(const FakeFileDialogs&) = delete;
    FakeFileDialogs& operator=(const FakeFileDialogs&) = delete;

    std::optional<QString> open_file(const FileDialogRequest& request) override {
        open_requests.push_back(request);
        // The request is recorded whatever the answer; an empty open_answer makes the dialog look
        // cancelled.
        return open_answer;
    }
    std::optional<QString> save_file(const FileDialogRequest& request) override {
        save_requests.push_back(request);
        return save_answer;
    }

    std::optional<QString> open_answer;  // nothing: the dialog is cancelled
    std::optional<QString> save_answer;
    std::vector<FileDialogRequest> open_requests;
    std::vector<FileDialogRequest> save_requests;

private:
    FileDialogs* previous_;
};

class MemorySettingsStore final : public SettingsStore {
public:
    MemorySettingsStore() : previous_(set_settings_store(this)) {}
    ~MemorySettingsStore() override { set_settings_store(previous_); }
    MemorySettingsStore(const MemorySettingsStore&) = delete;
    MemorySettingsStore& operator=(const MemorySettingsStore&) = delete;

    // A section exists once any write has put a key into it, even one with an empty value.
    bool has_section(const QString& section) const override { return sections.count(section) > 0; }
    QString read_string(const QString& section, const QString& key) const override {
        const auto s = sections.find(section);
        // A missing section and a missing key both read as an empty QString, so here an absent
        // value and an empty one look the same.
        if (s == sections.end()) return QString();
        const auto v = s->second.find(key);
        return v == s->second.end() ? QString() : v->second;
    }
    void write_strings(const QString& section, const Values& values) override {
        // Writes merge into the section: keys not named in values are kept. Each call counts as
        // one commit however many values it carries, zero included.
        for (const auto& [key, value] : values) sections[section][key] = value;
        ++commits;
    }

    std::map<QString, std::map<QString, QString>> sections;
    // The writes asked of the store, each one commit (one sync of a file).
    int commits = 0;

private:
    SettingsStore* previous_;
};

class RecordingProcessRunner final : public ProcessRunner {
public:
    RecordingProcessRunner() : previous_(set_process_runner(this)) {}
    ~RecordingProcessRunner() override { set_process_runner(previous_); }
    RecordingProcessRunner(const RecordingProcessRunner&) = delete;
    RecordingProcessRunner& operator=(const RecordingProcessRunner&) = delete;

    ProcessRun run_with_progress(const QString& program, const QStringList& arguments, const QString& caption,
                                 const QString& label) override {
        runs.emplace_back(program, arguments);
        progress_texts.emplace_back(caption, label);
        // The run is recorded before the outcome is looked at, so a run set up as not started
        // still appears in runs and progress_texts. on_run is skipped when it is unset or when the
        // run does not start.
        if (outcome.status != ProcessRun::Status::not_started && on_run) on_run(program, arguments);
        return outcome;
    }

    // Every start with its arguments.
    std::vector<std::pair<QString, QStringList>> runs;
    // run_with_progress: the progress dialog's caption and text of each run,
    // what the run reports, and what the program does while it runs (e.g.
    // writes the document a generator would), unless it did not start.
    std::vector<std::pair<QString, QString>> progress_texts;
    // By default a run reports finished, with 0 and an empty QString.
    ProcessRun outcome{ProcessRun::Status::finished, 0, QString()};
    std::function<void(const QString& program, const QStringList& arguments)> on_run;

private:
    ProcessRunner* previous_;
};

class RecordingShell final : public Shell {
public:
    RecordingShell() : previous_(set_shell(this)) {}
    ~RecordingShell() override { set_shell(previous_); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    // Always reports success; the path is only recorded.
    bool open_file(const QString& path) override {
        opened_files << path;
        return true;
    }
    bool open_link(const QString& url) override {
        opened_links << url;
        return true;
    }

    QStringList opened_files;
    QStringList opened_links;

private:
    Shell* previous_;
};

}  // namespace qv::testing
