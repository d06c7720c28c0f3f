/*
 * Maps the design's Windows font families to Liberation fonts, and builds a row's QFont on top of
 * its container's font.
 */
#include "fonts.h"

#include "design.h"

namespace shell {

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont MakeFont(const FontSpec& wanted, const QFont& base) {
    QFont f = base;
    // A spec with no family and no positive size returns the base font unchanged, including its
    // bold, italic and underline.
    if (wanted.family.isEmpty() && wanted.points <= 0) return f;
    if (!wanted.family.isEmpty()) f.setFamily(wanted.family);
    if (wanted.points > 0) f.setPointSizeF(wanted.points);
    // Once a family or a size is given, bold, italic and underline all come from the spec.
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    f.setUnderline(wanted.underline);
    return f;
}

} // namespace shell
