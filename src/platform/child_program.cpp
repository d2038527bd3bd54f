#include "platform/child_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <fcntl.h>
#include <pthread.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

extern char** environ;
#endif

namespace qv {
namespace {

// The programs still running, so that they are ended when our program exits
// without having stopped them. A plain pointer chain: it needs no destruction
// of its own at exit.
ChildProgram* first_running = nullptr;

void stop_child_programs_at_exit() {
    static const bool registered = (std::atexit(&stop_child_programs), true);
    (void)registered;
}

std::string code_text(const char* prefix, long long code) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld", prefix, code);
    return text;
}

#ifdef _WIN32

// A command line that the C runtime of the started program splits back into
// exactly these arguments: each one in quotes, a quote inside escaped with a
// backslash, backslashes doubled where they come before a quote.
void append_quoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') backslashes = backslashes * 2 + 1;
        line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

#endif

}  // namespace

void stop_child_programs() {
    while (first_running != nullptr) first_running->stop();
}

ChildProgram::~ChildProgram() { stop(); }

void ChildProgram::link() {
    next_running_ = first_running;
    first_running = this;
    stop_child_programs_at_exit();
}

void ChildProgram::unlink() {
    for (ChildProgram** p = &first_running; *p != nullptr; p = &(*p)->next_running_) {
        if (*p == this) {
            *p = next_running_;
            break;
        }
    }
    next_running_ = nullptr;
}

#ifdef _WIN32

int ChildProgram::start(const NativeString& program, const std::vector<NativeString>& arguments) {
    stop();
    end_ = End{};
    // Everything the program starts stays in its job; the job ends with our
    // program even when that is ended abruptly.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr) return static_cast<int>(GetLastError());
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    std::wstring line;
    append_quoted(line, program);
    for (const NativeString& argument : arguments) {
        line += L' ';
        append_quoted(line, argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &info)) {
        const DWORD error = GetLastError();
        CloseHandle(job);
        return static_cast<int>(error);
    }
    if (!AssignProcessToJobObject(job, info.hProcess)) {
        const DWORD error = GetLastError();
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        CloseHandle(job);
        return static_cast<int>(error);
    }
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    job_ = job;
    process_ = info.hProcess;
    running_ = true;
    link();
    return 0;
}

bool ChildProgram::ended() {
    if (!running_) return true;
    if (WaitForSingleObject(static_cast<HANDLE>(process_), 0) != WAIT_OBJECT_0) return false;
    finish();
    return true;
}

void ChildProgram::wait() {
    if (!running_) return;
    WaitForSingleObject(static_cast<HANDLE>(process_), INFINITE);
    finish();
}

void ChildProgram::stop() {
    if (!running_) return;
    TerminateJobObject(static_cast<HANDLE>(job_), 1);
    wait();
}

void ChildProgram::finish() {
    DWORD code = 0;
    GetExitCodeProcess(static_cast<HANDLE>(process_), &code);
    end_.code = static_cast<int>(code);
    end_.abnormal = (code & 0xC0000000u) == 0xC0000000u;
    // What the program left running ends with its job.
    TerminateJobObject(static_cast<HANDLE>(job_), 1);
    CloseHandle(static_cast<HANDLE>(process_));
    CloseHandle(static_cast<HANDLE>(job_));
    process_ = nullptr;
    job_ = nullptr;
    running_ = false;
    unlink();
}

std::string start_error_text(int error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "файл программы не найден";
    case ERROR_ACCESS_DENIED:
        return "нет прав на запуск этого файла";
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_BAD_FORMAT:
        return "файл не является исполняемой программой";
    case ERROR_SHARING_VIOLATION:
        return "файл программы занят другим процессом";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
        return "недостаточно памяти или системных ресурсов";
    case ERROR_FILENAME_EXCED_RANGE:
        return "слишком длинный путь к файлу";
    case 740:  // ERROR_ELEVATION_REQUIRED, missing from older headers
        return "запуск требует прав администратора";
    default:
        return code_text("системная ошибка с кодом ", error);
    }
}

std::string abnormal_end_text(const ChildProgram::End& end) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(static_cast<DWORD>(end.code)));
    return std::string("процесс завершён аварийно (код ") + code + ")";
}

#else

namespace {

// What the new process needs between fork() and exec, prepared beforehand:
// only async-signal-safe calls may run there, since our program has other
// threads whose locks the copy inherits in whatever state they were.
struct StartPlan {
    const char* program;
    char* const* argv;
    int null_input;   // "/dev/null" for reading
    int null_output;  // "/dev/null" for writing
    int report;       // write end of the pipe that carries a failed exec's errno
    pid_t parent;
    struct sigaction default_action;
    sigset_t no_signals;
};

// Tells the parent why the start failed and ends the new process.
[[noreturn]] void start_failed(const StartPlan& plan, int error) {
    while (write(plan.report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    _exit(127);
}

// Runs in the new process: turns it into the program or ends it.
[[noreturn]] void become_program(const StartPlan& plan) {
    // The signals as a freshly started program expects them: each at its
    // default action (our handlers and what we ignore are not passed on),
    // none blocked, the last step before exec.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP) sigaction(signal, &plan.default_action, nullptr);
    }
    // A process group of its own, led by the program, so that ending the
    // group ends whatever it starts.
    if (setpgid(0, 0) != 0) start_failed(plan, errno);
#ifdef __linux__
    // The program dies with ours even when ours is killed outright (the
    // signal is sent when the thread that started it ends: the user-interface
    // thread, which lives as long as the program). Had ours already died
    // before this was set, nothing would send it: then stop here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) start_failed(plan, errno);
    if (getppid() != plan.parent) _exit(127);
#endif
    if (dup2(plan.null_input, 0) < 0 || dup2(plan.null_output, 1) < 0 || dup2(plan.null_output, 2) < 0) {
        start_failed(plan, errno);
    }
    // dup2() onto itself (our own stream was closed) keeps close-on-exec.
    for (int stream = 0; stream < 3; ++stream) fcntl(stream, F_SETFD, 0);
    sigprocmask(SIG_SETMASK, &plan.no_signals, nullptr);
    execve(plan.program, plan.argv, environ);
    start_failed(plan, errno);
}

// A pipe whose ends are not inherited by started programs; false with errno set.
bool make_pipe(int ends[2]) {
#ifdef __linux__
    return pipe2(ends, O_CLOEXEC) == 0;
#else
    if (pipe(ends) != 0) return false;
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return true;
#endif
}

void close_all(std::initializer_list<int> fds) {
    for (const int fd : fds) {
        if (fd >= 0) close(fd);
    }
}

}  // namespace

int ChildProgram::start(const NativeString& program, const std::vector<NativeString>& arguments) {
    stop();
    end_ = End{};
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const NativeString& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    StartPlan plan{};
    plan.program = program.c_str();
    plan.argv = argv.data();
    plan.null_input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    plan.null_output = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int report[2] = {-1, -1};
    if (plan.null_input < 0 || plan.null_output < 0 || !make_pipe(report)) {
        const int error = errno;
        close_all({plan.null_input, plan.null_output});
        return error;
    }
    plan.report = report[1];
    plan.parent = getpid();
    plan.default_action.sa_handler = SIG_DFL;
    sigemptyset(&plan.default_action.sa_mask);
    sigemptyset(&plan.no_signals);

    // No signal handler of ours may run in the new process before its
    // signals are reset: every signal waits until then (in our program until
    // fork() has returned).
    sigset_t all_signals;
    sigset_t previous_mask;
    sigfillset(&all_signals);
    pthread_sigmask(SIG_SETMASK, &all_signals, &previous_mask);
    const pid_t pid = fork();
    if (pid == 0) become_program(plan);
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &previous_mask, nullptr);
    close_all({plan.null_input, plan.null_output, report[1]});
    if (pid < 0) {
        close(report[0]);
        return fork_error;
    }

    // The pipe closes unread when exec succeeds; otherwise it carries the error.
    int child_error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &child_error, sizeof child_error);
    } while (got < 0 && errno == EINTR);
    const int read_error = errno;
    close(report[0]);
    if (got != 0) {
        // A failed start; or, should the pipe itself fail, a program of
        // unknown state, which is not kept.
        const bool reported = got == static_cast<ssize_t>(sizeof child_error) && child_error != 0;
        if (!reported) kill(pid, SIGKILL);
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
        if (reported) return child_error;
        return got < 0 && read_error != 0 ? read_error : EIO;
    }
    pid_ = pid;
    running_ = true;
    link();
    return 0;
}

namespace {

// Whether the group's leader has ended, without reaping it: while it is not
// reaped its process id, which is the group's id, cannot be given to another
// process, so the group can still be signalled safely.
bool leader_ended(int pid, siginfo_t& info, bool block) {
    for (;;) {
        info = siginfo_t{};
        const int options = WEXITED | WNOWAIT | (block ? 0 : WNOHANG);
        if (waitid(P_PID, static_cast<id_t>(pid), &info, options) == 0) return info.si_pid != 0;
        if (errno != EINTR) return true;  // no such child any more: nothing to wait for
    }
}

}  // namespace

bool ChildProgram::ended() {
    if (!running_) return true;
    siginfo_t info;
    if (!leader_ended(pid_, info, false)) return false;
    finish();
    return true;
}

void ChildProgram::wait() {
    if (!running_) return;
    siginfo_t info;
    leader_ended(pid_, info, true);
    finish();
}

void ChildProgram::stop() {
    if (!running_) return;
    kill(-pid_, SIGTERM);
    siginfo_t info;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!leader_ended(pid_, info, false) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid_, SIGKILL);
    wait();
}

void ChildProgram::finish() {
    siginfo_t info{};
    leader_ended(pid_, info, false);
    if (info.si_pid != 0) {
        end_.abnormal = info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
        end_.code = info.si_status;
    }
    // What the program left running in its group is ended with it.
    kill(-pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
    }
    pid_ = 0;
    running_ = false;
    unlink();
}

std::string start_error_text(int error) {
    switch (error) {
    case ENOENT:
        return "не найден файл программы или интерпретатор, названный в её первой строке";
    case EACCES:
    case EPERM:
        return "нет прав на запуск этого файла";
    case ENOEXEC:
        return "файл не является исполняемой программой";
    case ETXTBSY:
        return "файл программы открыт для записи другим процессом";
    case ENOMEM:
    case EAGAIN:
        return "недостаточно памяти или системных ресурсов";
    case ELOOP:
        return "слишком много уровней символических ссылок в пути";
    case ENAMETOOLONG:
        return "слишком длинный путь к файлу";
    case ENOTDIR:
        return "часть пути не является папкой";
    case E2BIG:
        return "слишком длинный список аргументов";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EIO:
        return "файл программы не удаётся прочитать (ошибка ввода-вывода)";
    default:
        return code_text("системная ошибка с кодом ", error);
    }
}

std::string abnormal_end_text(const ChildProgram::End& end) {
    const char* meaning = nullptr;
    switch (end.code) {
    case SIGHUP: meaning = "обрыв связи"; break;
    case SIGINT: meaning = "прерывание"; break;
    case SIGQUIT: meaning = "выход с дампом памяти"; break;
    case SIGILL: meaning = "недопустимая инструкция"; break;
    case SIGABRT: meaning = "аварийный останов"; break;
    case SIGBUS: meaning = "ошибка шины"; break;
    case SIGFPE: meaning = "арифметическая ошибка"; break;
    case SIGKILL: meaning = "принудительное завершение"; break;
    case SIGSEGV: meaning = "ошибка обращения к памяти"; break;
    case SIGPIPE: meaning = "запись в закрытый канал"; break;
    case SIGTERM: meaning = "запрос на завершение"; break;
    case SIGXCPU: meaning = "превышен предел процессорного времени"; break;
    case SIGXFSZ: meaning = "превышен предельный размер файла"; break;
    default: break;
    }
    std::string text = code_text("процесс завершён сигналом ", end.code);
    if (meaning != nullptr) text = text + " (" + meaning + ")";
    return text;
}

#endif

}  // namespace qv
