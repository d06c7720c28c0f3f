// The translations are complete and keep the source's placeholders: the .ts files brought up to
// date with the sources (as tools/update-translations.sh does, into a scratch copy) hold no
// unfinished, empty or vanished entry, and every translation names the same %1, %2, ... and %n
// as its source. A text added to the code without its German and French fails here.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Entry {
    QString context, source;
    QStringList translations; // one, or one a plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Entry> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                // A carriage return stands in the source as an element of its own.
                entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural's forms are elements of their own; a plain translation is text.
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters()) text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        entry.translations << xml.readElementText();
                    if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
                }
                if (entry.translations.isEmpty()) entry.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString Describe(const Entry& e) {
    return e.context + QStringLiteral(": \"") + e.source.left(80) + QLatin1Char('"');
}

class Translations : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        scratch_ = new QTemporaryDir;
        ASSERT_TRUE(scratch_->isValid());
        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(QStringLiteral(MNEMRA_UPDATE_SCRIPT), {QStringLiteral("--into"), scratch_->path()});
        ASSERT_TRUE(update.waitForFinished(300000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAll().toStdString();
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    std::vector<Entry> Updated() const {
        return ReadTs(scratch_->filePath(QStringLiteral("mnemra-razu_%1.ts").arg(QLatin1String(GetParam()))));
    }
    static QTemporaryDir* scratch_;
};
QTemporaryDir* Translations::scratch_ = nullptr;

TEST_P(Translations, EverySourceTextIsTranslated) {
    const std::vector<Entry> entries = Updated();
    // Far fewer would mean the sources were not read at all.
    ASSERT_GT(entries.size(), 300u);
    int missing = 0;
    for (const Entry& e : entries) {
        const bool empty = std::any_of(e.translations.begin(), e.translations.end(),
                                       [](const QString& t) { return t.trimmed().isEmpty(); });
        if (!e.type.isEmpty() || empty) {
            ++missing;
            ADD_FAILURE() << GetParam() << " (" << (e.type.isEmpty() ? "empty" : e.type.toStdString()) << ") "
                          << Describe(e).toStdString();
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST_P(Translations, PlaceholdersAreTheSources) {
    for (const Entry& e : Updated()) {
        const QSet<QString> want = Placeholders(e.source);
        for (const QString& t : e.translations) {
            if (t.isEmpty()) continue; // counted by the completeness check
            EXPECT_EQ(Placeholders(t), want)
                << GetParam() << " " << Describe(e).toStdString() << " -> \"" << t.toStdString() << '"';
        }
    }
}

// The menu entry and the software centres' description in the language too: every text the
// desktop shows has its German and French beside it.
TEST_P(Translations, TheDesktopEntryCarriesTheLanguage) {
    QFile file(QStringLiteral(MNEMRA_DATA_DIR "/org.mnemra.MnemraRazu.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('=')))
            keys[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    const QString language = QLatin1String(GetParam());
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = keys[QLatin1String(key)];
        const QString translated = keys[QStringLiteral("%1[%2]").arg(QLatin1String(key), language)];
        ASSERT_FALSE(english.isEmpty()) << key;
        EXPECT_FALSE(translated.isEmpty()) << key << "[" << GetParam() << "] is missing";
        // The name is a name; the rest are words.
        if (QLatin1String(key) != QLatin1String("Name")) {
            EXPECT_NE(translated, english) << key << "[" << GetParam() << "] is the English";
        }
    }
}

TEST_P(Translations, TheMetainfoCarriesTheLanguage) {
    QFile file(QStringLiteral(MNEMRA_DATA_DIR "/org.mnemra.MnemraRazu.metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QString language = QLatin1String(GetParam());
    // Each English text, then whether its translation followed it.
    std::vector<std::pair<QString, bool>> texts;
    const QSet<QString> translatable = {QStringLiteral("name"), QStringLiteral("summary"),
                                        QStringLiteral("p"), QStringLiteral("li"), QStringLiteral("caption")};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString tag = xml.name().toString();
        if (!translatable.contains(tag)) continue;
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        const QString text = xml.readElementText().simplified();
        if (lang.isEmpty())
            texts.emplace_back(tag + QStringLiteral(": ") + text, false);
        else if (lang == language && !texts.empty() && !text.isEmpty())
            texts.back().second = true;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_GE(texts.size(), 8u);
    for (const auto& [text, translated] : texts)
        EXPECT_TRUE(translated) << GetParam() << " lacks " << text.left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, Translations, testing::Values("de", "fr"));

} // namespace
