// A line of CSV read back into its fields, quotes undone, for the tests of what is written.
#pragma once

#include <QString>
#include <QStringList>

inline QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype n = 0; n < line.size(); ++n) {
        const QChar c = line[n];
        if (quoted) {
            if (c == QLatin1Char('"') && n + 1 < line.size() && line[n + 1] == QLatin1Char('"')) {
                field += c;
                ++n;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}
