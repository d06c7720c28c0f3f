/*
 * Turns a problem into its training text and hands it to the shared file save, with the path
 * encoded for the file system, and words generator refusals through Qt's tables under the
 * ProblemEditor context.
 */
#include "problem_save.h"

#include "net_file.h"
#include "qt_translation.h"

#include <QFile>

namespace problems {

std::optional<save::SaveRefusal> SaveProblem(const QString& path, const Problem& problem) {
    return save::SaveFile(QFile::encodeName(path).toStdString(), NetText(problem));
}

QString GenerateRefusalText(const GenerateRefused& refused) {
    return QString::fromStdString(WordGenerateRefusal(refused, shell::QtTranslation("ProblemEditor")));
}

} // namespace problems
