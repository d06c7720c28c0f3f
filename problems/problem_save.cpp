#include "problem_save.h"

#include "atomic_save.h"
#include "net_file.h"
#include "qt_translation.h"

#include <QByteArray>

namespace problems {

std::optional<QString> SaveProblem(const QString& path, const Problem& problem) {
    const std::string text = NetText(problem);
    return shell::SaveFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QString GenerateRefusalText(const GenerateRefused& refused) {
    return QString::fromStdString(WordGenerateRefusal(refused, shell::QtTranslation("ProblemEditor")));
}

} // namespace problems
