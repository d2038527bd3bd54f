#pragma once

#include <QString>

#include <system_error>

#include "analysis/beam_check_sp266.h"
#include "analysis/beam_check_sp35.h"
#include "analysis/stud_check_sp266.h"
#include "analysis/stud_check_sp35.h"

// The report command: the report values file of the project's design code is
// handed to the external report generator "Brevantix.exe", which merges it
// with the code's layout file and the Word template into a document that the
// user's application for ".docx" files then shows. The generator, the layout
// files and the template are not part of the program; they lie in the
// program's folder beside its executable, where the document and the values
// file are written too.

namespace qv {

// The files of a report, full paths in the program's folder.
struct ReportFiles {
    QString generator;          // "Brevantix.exe"
    QString document;           // "QuorvelReport.docx", written by the generator
    QString template_document;  // "QuorvelReportTemplate.docx"
    QString values;             // "quorvel_values.json"
    QString layout;             // "quorvel_SP266_layout.json" / "quorvel_SP35_layout.json"; empty for another code
};

// `folder` ends in a path separator (program_folder()).
ReportFiles report_files(const QString& folder, int code);

// The message for a file left by an earlier report that could not be
// removed, `error` being the system's reason. On Windows a file that another
// program holds open cannot be removed, and the message says so. Elsewhere an
// open file never stops a removal: a refused permission is the folder's
// (removing a name writes to its folder), and the message names the folder.
// `windows` chooses the rules; the command passes the system it runs on.
QString previous_file_not_removed_text(const QString& path, const std::error_code& error, bool windows);

// The message for a file of the report that could not be written into the
// program's folder: the writer's own `writer_text`, except that outside
// Windows a refused permission (`error`, the system's reason) is the
// folder's, as creating a name writes to its folder; the message then names
// the folder and gives the advice of a file that could not be removed. On
// Windows the writer's text stands. `windows` chooses the rules.
QString report_file_not_written_text(const QString& path, const std::error_code& error, const QString& writer_text,
                                     bool windows);

// The four process-wide results sets; the command reads the pair of the code.
struct ReportResults {
    const BeamResultsSP266& results_sp266;
    const StudCheckResultSP266& stud_results_sp266;
    const BeamResultsSP35& results_sp35;
    const StudCheckResultSP35& stud_results_sp35;
};

enum class ReportOutcome {
    opened,     // the document was made and handed to the user's application
    refused,    // a message has said why; nothing was opened (a document that
                // the user's application could not open stays for the user)
    cancelled,  // the user stopped the generator, or the program is ending
                // (ending_signals.h); nothing was opened and nothing said
};

// The whole report command for the project's design code `code` (0 SP266,
// 1 SP35). `results_shown` is true only while the display shows complete
// results calculated from the inputs on screen (the main window's
// results_shown()); otherwise the sets do not describe those inputs and are
// not reported.
//
// In order: results of the code are required; the generator, the template and
// the layout file must exist; the previous document and values file are
// deleted; the values file is written; the generator is started with the
// document, template, values and layout paths as four separate arguments and
// awaited behind a cancellable progress dialog; the document it wrote is
// opened. Every refusal and failure is said in a message naming the file, and
// nothing is opened then. A generator that is stopped, fails (exit code other
// than 0, a crash) or leaves an empty document leaves no document behind: what
// it began is removed. A folder in the place of one of the files is said as a
// folder and never removed. Exceptions other than the values writer's
// ProjectFileError are left to the command's catch boundary.
ReportOutcome make_report(int code, bool results_shown, const ReportResults& results, const QString& folder);

}  // namespace qv
