/*
 * Reads the program's command line into a CommandLine that names one action, and writes the texts
 * of --help, --version and the usage message. ParseCommandLine first removes every --lang through
 * TakeLanguageOption, then gives --help and --version priority, then hands the generalisation,
 * capacity and generate modes to their own parsers in that order. Whatever remains is read through
 * the batch option table: each option is copied into Options, and then the rules between options
 * are checked, each failure becoming a UsageError with one sentence. The help fills its defaults
 * from training::TrainingSettings and the report's section names, so the text and a run use the
 * same values.
 */
#include "command_line.h"

#include "experiment_texts.h"
#include "option_table.h"
#include "option_values.h"
#include "picture_format.h"

#include "training_settings.h"

#include "qt_translation.h"
#include "theory_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <set>

namespace batch {

namespace {

// The program's name as --version prints it before the version number.
const QString Program = QStringLiteral("mnemra-razu");

// The report's sections as --help names them, in the boxes' order.
QString SectionNames(const results::ReportSections& ticked) {
    // Only boxes set to 1 are named, in index order; e.g. boxes {1,0,1,0,0,0,0} give the names at
    // indices 0 and 2, joined by a comma with no space.
    QStringList names;
    for (std::size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i] == 1) names << QString::fromLatin1(results::ReportSectionNames()[i]);
    return names.join(QLatin1Char(','));
}

// --sections: the boxes' short names joined by commas, or all; or, as before names were read,
// the boxes' indices as digits. An empty value ticks nothing.
std::optional<results::ReportSections> ParseSections(const QString& value) {
    results::ReportSections sections{};
    // std::all_of is true for an empty value, so an empty value takes this branch and returns
    // every box unticked.
    const bool digits = std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    if (digits) {
        for (const QChar c : value) {
            // There are seven boxes, indices 0 to 6, so '7', '8' and '9' refuse the whole value;
            // e.g. "025" ticks boxes 0, 2 and 5, and a repeated digit ticks its box again.
            if (c > QLatin1Char('6')) return std::nullopt;
            sections[c.unicode() - '0'] = 1;
        }
        return sections;
    }
    const auto& names = results::ReportSectionNames();
    for (const QString& item : value.split(QLatin1Char(','))) {
        const QString name = item.trimmed();
        // "all" ticks every box, wherever it appears in the list, so the names around it add
        // nothing more.
        if (name.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0) {
            sections.fill(1);
            continue;
        }
        const auto known = std::find_if(names.begin(), names.end(), [&name](const char* n) {
            return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
        });
        // One unknown name refuses the whole list, with nothing partly ticked.
        if (known == names.end()) return std::nullopt;
        // A name's position in ReportSectionNames() is its box index, so that list's order must
        // match the boxes'.
        sections[static_cast<std::size_t>(known - names.begin())] = 1;
    }
    return sections;
}

// The defaults as --help states them: the training screen's own, from the one place they are
// defined, so the text cannot drift from what a run uses.
QString DefaultsOf(const QString& help) {
    // Placeholders: %1 the rule in lower case, %2 the rate written in the C locale so it has a
    // decimal point, %3 the epoch limit, %4 the print interval, %5 the default sections and %6
    // every section's name.
    const training::TrainingSettings d;
    return help.arg(QString::fromLatin1(training::RuleName(d.rule)).toLower(), QLocale::c().toString(d.rate),
                    QString::number(d.maxEpochs), QString::number(d.printInterval),
                    SectionNames(results::DefaultReportSections()), SectionNames({1, 1, 1, 1, 1, 1, 1}));
}

// Case is ignored when matching, and the spellings returned must equal training::RuleName's,
// because ParseCommandLine compares o.rule with training::RuleName(Rule::Delta).
std::optional<std::string> RuleOfName(const QString& name) {
    if (name.compare(QStringLiteral("hebb"), Qt::CaseInsensitive) == 0) return "Hebb";
    if (name.compare(QStringLiteral("delta"), Qt::CaseInsensitive) == 0) return "Delta";
    return std::nullopt;
}

// "delta:0.05"
std::optional<RunSetting> ParseRunSetting(const QString& text) {
    // Exactly one colon is allowed: "delta:0.05" becomes the rule "Delta" with the rate 0.05,
    // while "delta" or "delta:0.05:1" is refused.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) return std::nullopt;
    const auto rule = RuleOfName(parts[0].trimmed());
    const auto rate = CNumber(parts[1]);
    if (!rule || !rate) return std::nullopt;
    return RunSetting{*rule, *rate};
}

// What --compare and --run ask of the rest of the command line, or nothing when it fits.
std::optional<QString> CompareProblem(const Options& o, const std::set<QString>& seen) {
    // Without --compare, any --run is refused, and nothing else here applies.
    if (!o.compare) {
        if (!o.runs.empty()) return QCoreApplication::translate("Batch", "--run goes with --compare.");
        return std::nullopt;
    }
    if (o.runs.empty())
        return QCoreApplication::translate("Batch", "--compare needs at least one --run RULE:RATE.");
    if (static_cast<int>(o.runs.size()) > MaxCompareRuns)
        return QCoreApplication::translate("Batch", "--compare takes at most %1 runs.").arg(MaxCompareRuns);
    // With --compare, each --run sets the rule and the rate, so --rule and --rate given as well
    // are refused.
    for (const char* option : {"--rule", "--rate"})
        if (seen.count(QString::fromLatin1(option)))
            return QCoreApplication::translate(
                       "Batch", "With --compare each --run gives the rule and the rate, not %1.")
                .arg(QString::fromLatin1(option));
    // Outputs that a compare run does not produce are refused rather than silently skipped.
    for (const char* option :
         {"--report", "--sections", "--sweep", "--test", "--then", "--least-squares", "--least-squares-csv",
          "--least-squares-responses", "--least-squares-sweep-csv", "--eigenvalues-csv", "--predicted-csv"})
        if (seen.count(QString::fromLatin1(option)))
            return QCoreApplication::translate("Batch", "%1 does not go with --compare.")
                .arg(QString::fromLatin1(option));
    return std::nullopt;
}

// A language code as the translations are named: DE is de, de-de is de_DE, as the locale
// names of the environment are written.
QString LanguageCode(const QString& typed) {
    QString code = typed.trimmed();
    // Only the part before the first '.' or '@' is changed, whichever comes first; e.g.
    // "pt-br.UTF-8" has end 5.
    qsizetype end = code.size(); // the codeset or modifier after it stays as typed
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype at = code.indexOf(mark); at >= 0) end = std::min(end, at);
    for (qsizetype i = 0; i < end; ++i)
        if (code[i] == QLatin1Char('-')) code[i] = QLatin1Char('_');
    const qsizetype region = code.left(end).indexOf(QLatin1Char('_'));
    // With no region the language is simply lowered, e.g. "DE" gives "de" and "FR@euro" gives
    // "fr@euro".
    if (region < 0) return code.left(end).toLower() + code.mid(end);
    // Continuing the example: "pt" lowered, "_br" raised to "_BR", and ".UTF-8" kept, which gives
    // "pt_BR.UTF-8".
    return code.left(region).toLower() + code.mid(region, end - region).toUpper() + code.mid(end);
}

} // namespace

std::optional<QString> ThreadsRefusal(const QString& value) {
    // Digits only, as the worker threads read it (no sign, no exponent).
    constexpr int MostThreads = 256;
    // At most three characters, so toInt cannot overflow, and only digits, so "+4", "4.0" and
    // "1e2" are refused.
    bool digits = !value.isEmpty() && value.size() <= 3;
    for (const QChar c : value)
        digits &= c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // An empty value is never refused, and "0" and "257" are refused by the range.
    if (value.isEmpty() || (digits && value.toInt() >= 1 && value.toInt() <= MostThreads))
        return std::nullopt;
    return QCoreApplication::translate("Batch", "MNEMRA_THREADS is a whole number from 1 to %1, not \"%2\".")
        .arg(MostThreads)
        .arg(ShownValue(value));
}

QString UsageText() {
    return QCoreApplication::translate(
        "Batch",
        "Usage: mnemra-razu\n"
        "       mnemra-razu --batch FILE.net... [--rule hebb|delta] [--rate R] [--max-epochs N]\n"
        "                   [--min-sse S] [--print K] [--report OUT.txt] [--sections LIST]\n"
        "                   [--sse-csv OUT.csv] [--chart OUT.png|OUT.svg]\n"
        "                   [--sweep flip|zero|noise|lesion|lesion-smallest|weight-noise\n"
        "                    [--levels FIRST:LAST:STEP] [--trials T] [--seed S] --sweep-csv OUT.csv\n"
        "                    [--sweep-chart OUT.png|OUT.svg]]\n"
        "                   [--test TEST.net --test-csv OUT.csv]\n"
        "                   [--then LATER.net [--then LATER.net]... [--then-csv OUT.csv]]\n"
        "       mnemra-razu --batch FILE.net... --compare --run RULE:RATE [--run RULE:RATE]...\n"
        "                   [--max-epochs N] [--min-sse S] [--print K] [--sse-csv OUT.csv]\n"
        "                   [--chart OUT.png|OUT.svg]\n"
        "       mnemra-razu --generate onehot|hadamard|random|overlap:F --inputs N --outputs M\n"
        "                   --patterns P [--seed S] [--auto] [--coding 01|pm1] --out FILE.net\n"
        "       mnemra-razu --generate exemplars --inputs N --outputs M --prototypes K\n"
        "                   --per-prototype E --noise F [--seed S] [--auto] [--coding 01|pm1]\n"
        "                   [--prototypes-out PROTOTYPES.net] --out FILE.net\n"
        "       mnemra-razu --capacity [--batch FILE.net | --inputs N --outputs M] --max-patterns PMAX\n"
        "                   [--trials T] [--seed S] [--rate R] [--max-epochs E] [--min-sse S]\n"
        "                   --capacity-csv OUT.csv [--capacity-chart OUT.png|OUT.svg]\n"
        "       mnemra-razu --generalisation [--inputs N] [--outputs M] [--prototypes K]\n"
        "                   [--per-prototype E,E,...|FIRST:LAST:STEP] [--noise F] [--coding 01|pm1]\n"
        "                   [--fresh F] [--rate R] [--epochs E] [--trials T] [--seed S]\n"
        "                   --generalisation-csv OUT.csv\n"
        "       mnemra-razu --help | --version\n"
        "Each of them also takes --lang CODE.\n");
}

namespace {

// The theory's options: a block of its own after the rest of the help.
QString TheoryHelpText() {
    // A block of its own, appended after the defaults text, because DefaultsOf fills that text's
    // placeholders and this one has none.
    return QCoreApplication::translate(
        "Batch", "\n"
                 "The theory beside the trained memory (the outputs not with --compare):\n"
                 "  --update pattern|epoch  pattern by pattern (default, the training screen's), or\n"
                 "                      whole epochs: every pattern's change from the same weights, summed\n"
                 "  --least-squares OUT.txt  the least-squares memory W = D X+: rank, least SSE, the\n"
                 "                      trained weights' distance to it, eigenvalues, both rate bounds\n"
                 "  --least-squares-csv OUT.csv  its weights: output,input,weight\n"
                 "  --least-squares-responses OUT.csv  pattern,output,desired,response\n"
                 "  --least-squares-sweep-csv OUT.csv  --sweep's curve on the least-squares weights\n"
                 "  --eigenvalues-csv OUT.csv  index,eigenvalue: the eigenvalues of X^T X, largest first\n"
                 "  --predicted-csv OUT.csv  epoch,sse,predicted_sse: the SSE history of a whole-epoch\n"
                 "                      Delta run beside the SSE its eigenvalues predict\n");
}

} // namespace

QString HelpText() {
    // The intro, the usage, the defaults-filled option help and the theory block are joined in
    // that order; each is translated on its own.
    return QCoreApplication::translate("Batch", "Mnemra Razu: watch a distributed associative memory learn.\n"
                                                "\n"
                                                "Without arguments the program starts on its start screen.\n"
                                                "\n") +
           UsageText() +
           DefaultsOf(QCoreApplication::translate(
               "Batch",
               "\n"
               "--batch trains each training file from zero weights without any window, with the\n"
               "training screen's defaults unless told otherwise, and writes what the screens would:\n"
               "  --rule hebb|delta   learning rule (default %1)\n"
               "  --rate R            learning rate (default %2)\n"
               "  --max-epochs N      end after N epochs (default %3; 0: no maximum, needs --min-sse)\n"
               "  --min-sse S         also end once the total SSE falls below S\n"
               "  --print K           a printout and an SSE history point every K epochs (default %4)\n"
               "  --report OUT.txt    the results report, as the report screen saves it\n"
               "  --sections LIST     the report's sections, named as the report screen's boxes:\n"
               "                      %6 (or all), joined by commas\n"
               "                      (default %5); the digits 0 to 6\n"
               "                      for the same sections in that order are read too\n"
               "  --sse-csv OUT.csv   the SSE history: epoch,sse\n"
               "  --chart OUT.png     the SSE chart as the chart screen draws it (PNG or SVG)\n"
               "After training, a degradation sweep of the trained memory (on a copy):\n"
               "  --sweep KIND        the damage: flip, zero or noise of each cue, or lesion,\n"
               "                      lesion-smallest or weight-noise of the connections\n"
               "  --levels F:L:S      the damage levels F, F+S, ... up to L (default 0:1:0.1)\n"
               "  --trials T          trials a level, every stored pattern in each (default 20)\n"
               "  --seed S            the random draws' seed, a whole number (default 1)\n"
               "  --sweep-csv OUT.csv damage,level,mean_cosine,sd_cosine,recalled\n"
               "  --sweep-chart OUT.png  the curve as the exploring screen draws it (PNG or SVG)\n"
               "With the final weights, on a copy, a test file of the same sizes:\n"
               "  --test TEST.net     its patterns are recalled, each as the exploring screen would\n"
               "  --test-csv OUT.csv  pattern,sse,cosine,recalled_as (0: recalled as no pattern)\n"
               "Files learnt in turn: --then LATER.net (again for more) trains each later file of\n"
               "the same sizes on from the weights the one before left, with the same settings;\n"
               "the report, the history and the chart are then of the memory at the end.\n"
               "  --then-csv OUT.csv  stage,trained_file,tested_file,sse: after every stage (1 is\n"
               "                      the training file) the SSE of the final weights on every file\n"
               "Runs side by side: --compare trains each file once per --run RULE:RATE (hebb:0.1,\n"
               "delta:0.05, ...; at most 9), every other setting the same, each from zero weights;\n"
               "--sse-csv then writes run,label,epoch,sse for all of them and --chart draws the\n"
               "last run's bars with the others as lines.\n"
               "--generate writes a problem made from a seed and trains nothing: one-hot or\n"
               "Hadamard rows (orthogonal), random +-1 values, or random +-1 values whose patterns\n"
               "have the mean cosine F; the desired outputs are made the same way over M units,\n"
               "or are the inputs themselves with --auto (then --outputs may be left out).\n"
               "exemplars draws K random +-1 prototypes and E noisy exemplars of each, each value\n"
               "negated with chance F, with its prototype's desired output; --prototypes-out\n"
               "writes the prototypes as a test file. --coding 01 writes every -1 as 0, pm1\n"
               "every 0 as -1, from the same draws.\n"
               "--capacity stores the first P patterns of a pool in a fresh memory for P = 1..PMAX,\n"
               "once with one Hebb epoch and once with the Delta rule (rate and stops as above),\n"
               "presents every stored pattern and writes patterns,rule,mean_cosine,sd_cosine,recalled;\n"
               "the pool is the file's patterns, or T (default 20) random +-1 pools of N x M.\n"
               "  --capacity-chart OUT.png  both rules' curves against P with the Hebb rule's\n"
               "                      average for random +-1 patterns dashed (PNG or SVG)\n"
               "--generalisation trains a fresh memory on E noisy exemplars of each of K prototypes\n"
               "(as --generate exemplars makes them; default N 40, M 4, K 4, noise 0.3) for each E of\n"
               "--per-prototype (default 2,4,6,8,10,12,16,20,24,32) with one Hebb epoch, with --epochs\n"
               "Delta epochs (default 100) at --rate (default 0.01), and as the least-squares memory,\n"
               "then presents the prototypes and F (default 10) fresh exemplars of each, over T\n"
               "trials (default 20), and writes per_prototype,patterns,rule,prototype_mean,\n"
               "prototype_sd,fresh_mean,fresh_sd (the mean and standard deviation over the trials).\n"
               "Numbers are written with a decimal point. With several training files each output\n"
               "name gets the file's base name in front (orthogonal-OUT.txt).\n"
               "\n"
               "Every output is checked before anything is trained: its folder must exist, and\n"
               "no output may be a training file or another output. The outputs of one training\n"
               "file are saved together or not at all.\n"
               "\n"
               "--lang CODE is the language of the texts (de, fr, en), instead of the system's\n"
               "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); numbers and CSV headers do not change.\n"
               "\n"
               "Exit status: 0 success; 1 a file did not load or its run failed (nothing written\n"
               "for it); 2 a usage error, or settings or outputs refused (nothing trained).\n")) +
           TheoryHelpText();
}

QString VersionText() {
    // MNEMRA_VERSION must expand to a string literal, because QStringLiteral accepts only
    // literals.
    return Program + QLatin1Char(' ') + QStringLiteral(MNEMRA_VERSION) + QLatin1Char('\n') +
           QCoreApplication::translate(
               "Batch", "Copyright (c) 2026 The Mnemra-Razu developers\n"
                        "Released under the MIT licence: free to use, copy, change and share,\n"
                        "with no warranty. The full text is in the file LICENSE of the sources\n"
                        "(installed as /usr/share/doc/mnemra-razu/copyright by the package).\n");
}

// Removes every --lang word, and its value, from arguments in place, so the later parsers never
// see them; on an error the list may be left partly edited and only result.error counts.
LanguageOption TakeLanguageOption(QStringList& arguments) {
    LanguageOption result;
    for (int i = 0; i < arguments.size();) {
        const OptionWord word = SplitOption(arguments[i]);
        if (word.name != QStringLiteral("--lang")) {
            // Only words that are not --lang move the index on; after a removal, i stays where the
            // next word has moved to.
            ++i;
            continue;
        }
        const int at = i;
        // The next option is never the code: --lang --batch x.net is a code missing.
        const bool optionNext =
            !word.value && i + 1 < arguments.size() && arguments[i + 1].startsWith(QStringLiteral("--"));
        const std::optional<QString> value = optionNext ? std::nullopt : OptionValue(word, arguments, i);
        // A missing code, or one that is only spaces, is refused before the repeat check.
        if (!value || value->trimmed().isEmpty()) {
            result.error =
                QCoreApplication::translate("Batch", "--lang needs a language code, such as de or fr.");
            return result;
        }
        // A second --lang is refused even when it names the same code.
        if (!result.code.isEmpty()) {
            result.error =
                QCoreApplication::translate("Batch", "%1 is given twice.").arg(QStringLiteral("--lang"));
            return result;
        }
        result.code = LanguageCode(*value);
        // Erases from the option to i, the last word read, which is the value when it was given as
        // a separate word; i then goes back to at, since the next argument has moved there.
        arguments.erase(arguments.begin() + at, arguments.begin() + i + 1);
        i = at;
    }
    return result;
}

CommandLine ParseCommandLine(const QStringList& given) {
    CommandLine result;
    // --lang is read by the program before anything else; here it is only passed over.
    QStringList arguments = given;
    if (const LanguageOption language = TakeLanguageOption(arguments); !language.error.isEmpty()) {
        result.action = Action::UsageError;
        result.error = language.error;
        return result;
    }
    // A command line of only --lang options leaves nothing here, and returns result unchanged, as
    // an empty command line does.
    if (arguments.isEmpty()) return result;
    // --help, -h and --version win over every other word, even an unknown option or a bad value.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        result.action = Action::Help;
        return result;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        result.action = Action::Version;
        return result;
    }
    // Sets the error on result and returns a copy of it, so each refusal below is one return
    // statement.
    auto usage = [&result](const QString& error) {
        result.action = Action::UsageError;
        result.error = error;
        return result;
    };
    // The modes are tried in a fixed order, so a command line that asks for more than one is read
    // by the first of generalisation, capacity and generate.
    if (AsksForGeneralisation(arguments)) {
        auto generalisation = ParseGeneralisation(arguments);
        if (const auto* error = std::get_if<QString>(&generalisation)) return usage(*error);
        result.action = Action::Generalisation;
        result.generalisation = std::get<GeneralisationOptions>(generalisation);
        return result;
    }
    if (AsksForCapacity(arguments)) {
        auto capacity = ParseCapacity(arguments);
        if (const auto* error = std::get_if<QString>(&capacity)) return usage(*error);
        result.action = Action::Capacity;
        result.capacity = std::get<CapacityOptions>(capacity);
        return result;
    }
    if (AsksToGenerate(arguments)) {
        auto generate = ParseGenerate(arguments);
        if (const auto* error = std::get_if<QString>(&generate)) return usage(*error);
        result.action = Action::Generate;
        result.generate = std::get<GenerateOptions>(generate);
        return result;
    }

    // Unknown options and malformed values are refused inside ReadArguments, which is why the
    // number fields below are copied without further checks.
    const auto read = ReadArguments(
        arguments, BatchCommand, QCoreApplication::translate("Batch", "Unknown option \"%1\"."), "--batch");
    if (const QString* refusal = std::get_if<QString>(&read)) return usage(*refusal);
    const GivenArguments& options = std::get<GivenArguments>(read);
    Options& o = result.options;
    // Recorded before the loop but checked only after it, so a bad option value is reported before
    // a missing --batch.
    const bool batch = options.Has("--batch");
    o.files = options.operands;
    o.compare = options.Has("--compare");
    std::set<QString> seen;
    experiments::SweepSettings sweep;
    // Kept as typed so that a sweep refusal can echo it, the default included when --levels was
    // never given.
    QString levels = QStringLiteral("0:1:0.1"); // as typed, for a refusal to echo
    for (const GivenOption& option : options.options) {
        const QString arg = QString::fromLatin1(option.row->name);
        const QString& value = option.value;
        seen.insert(arg);
        if (arg == QStringLiteral("--run")) {
            const auto run = ParseRunSetting(value);
            if (!run)
                return usage(QCoreApplication::translate(
                                 "Batch", "--run takes RULE:RATE, hebb or delta and a number, not \"%1\".")
                                 .arg(ShownValue(value)));
            o.runs.push_back(*run);
        } else if (arg == QStringLiteral("--then")) {
            o.thenFiles << value;
        } else if (arg == QStringLiteral("--rule")) {
            if (const auto rule = RuleOfName(value))
                o.rule = *rule;
            else
                return usage(QCoreApplication::translate("Batch", "--rule is hebb or delta, not \"%1\".")
                                 .arg(ShownValue(value)));
        } else if (arg == QStringLiteral("--rate")) {
            o.rate = option.number;
        } else if (arg == QStringLiteral("--min-sse")) {
            o.minSSE = option.number;
        } else if (arg == QStringLiteral("--max-epochs")) {
            o.maxEpochs = option.number;
        } else if (arg == QStringLiteral("--print")) {
            o.print = option.number;
        } else if (arg == QStringLiteral("--sections")) {
            const auto sections = ParseSections(value);
            if (!sections)
                return usage(QCoreApplication::translate(
                                 "Batch",
                                 "--sections takes %1 or all, joined by commas, or the digits 0 to 6, "
                                 "not \"%2\".")
                                 .arg(SectionNames({1, 1, 1, 1, 1, 1, 1})
                                          .replace(QLatin1Char(','), QStringLiteral(", ")),
                                      ShownValue(value)));
            o.sections = *sections;
        } else if (arg == QStringLiteral("--sweep")) {
            const auto damage = experiments::DamageOfName(value.toStdString());
            if (!damage)
                return usage(QCoreApplication::translate(
                                 "Batch", "--sweep is flip, zero, noise, lesion, lesion-smallest or "
                                          "weight-noise, not \"%1\".")
                                 .arg(ShownValue(value)));
            sweep.damage = *damage;
        } else if (arg == QStringLiteral("--levels")) {
            const QStringList parts = value.split(QLatin1Char(':'));
            std::optional<double> first, last, step;
            if (parts.size() == 3) {
                first = CNumber(parts[0]);
                last = CNumber(parts[1]);
                step = CNumber(parts[2]);
            }
            // Refused unless there are exactly three parts and every part reads as a number.
            if (!first || !last || !step)
                return usage(QCoreApplication::translate(
                                 "Batch", "--levels takes FIRST:LAST:STEP, three numbers, not \"%1\".")
                                 .arg(ShownValue(value)));
            sweep.first = *first;
            sweep.last = *last;
            sweep.step = *step;
            levels = value;
        } else if (arg == QStringLiteral("--trials")) {
            sweep.trials = static_cast<int>(option.number);
        } else if (arg == QStringLiteral("--seed")) {
            // SeedOf is dereferenced directly, relying on ReadArguments having already refused a
            // bad seed.
            sweep.seed = *SeedOf(value);
        } else if (arg == QStringLiteral("--report")) {
            o.report = value;
        } else if (arg == QStringLiteral("--sse-csv")) {
            o.sseCsv = value;
        } else if (arg == QStringLiteral("--chart") || arg == QStringLiteral("--sweep-chart")) {
            // The extension picks the picture format, and any other extension is refused here,
            // before anything is trained.
            if (!charts::PictureFormatOf(value))
                return usage(
                    QCoreApplication::translate("Batch", "%1 writes a .png or a .svg file, not \"%2\".")
                        .arg(arg, ShownValue(value)));
            (arg == QStringLiteral("--chart") ? o.chart : o.sweepChart) = value;
        } else if (arg == QStringLiteral("--sweep-csv")) {
            o.sweepCsv = value;
        } else if (arg == QStringLiteral("--test")) {
            o.testFile = value;
        } else if (arg == QStringLiteral("--test-csv")) {
            o.testCsv = value;
        } else if (arg == QStringLiteral("--then-csv")) {
            o.thenCsv = value;
        } else if (arg == QStringLiteral("--update")) {
            if (value.compare(QStringLiteral("pattern"), Qt::CaseInsensitive) == 0)
                o.update = mnemra::UpdateKind::Pattern;
            else if (value.compare(QStringLiteral("epoch"), Qt::CaseInsensitive) == 0)
                o.update = mnemra::UpdateKind::Epoch;
            else
                return usage(QCoreApplication::translate("Batch", "--update is pattern or epoch, not \"%1\".")
                                 .arg(ShownValue(value)));
        } else if (arg == QStringLiteral("--least-squares")) {
            o.leastSquares = value;
        } else if (arg == QStringLiteral("--least-squares-csv")) {
            o.leastSquaresCsv = value;
        } else if (arg == QStringLiteral("--least-squares-responses")) {
            o.leastSquaresResponses = value;
        } else if (arg == QStringLiteral("--least-squares-sweep-csv")) {
            o.leastSquaresSweepCsv = value;
        } else if (arg == QStringLiteral("--eigenvalues-csv")) {
            o.eigenvaluesCsv = value;
        } else if (arg == QStringLiteral("--predicted-csv")) {
            o.predictedCsv = value;
        }
    }
    if (!batch)
        return usage(
            QCoreApplication::translate("Batch", "Options other than --help and --version go with --batch."));
    if (o.files.isEmpty())
        return usage(QCoreApplication::translate("Batch", "--batch needs at least one training file."));
    const bool sweepGiven = seen.count(QStringLiteral("--sweep")) != 0;
    // --sweep and --sweep-csv must come together: either one without the other gets its own
    // sentence.
    if (sweepGiven != !o.sweepCsv.isEmpty())
        return usage(
            sweepGiven
                ? QCoreApplication::translate("Batch", "--sweep needs --sweep-csv to write its curve to.")
                : QCoreApplication::translate("Batch", "--sweep-csv needs --sweep to say the damage."));
    // These options only tune or extend a sweep, so each one is refused when --sweep is missing.
    for (const char* option :
         {"--levels", "--trials", "--seed", "--sweep-chart", "--least-squares-sweep-csv"})
        if (!sweepGiven && seen.count(QString::fromLatin1(option)))
            return usage(QCoreApplication::translate("Batch", "%1 goes with --sweep.")
                             .arg(QString::fromLatin1(option)));
    if (sweepGiven) {
        // The sweep's own limits are checked here, and the refusal is prefixed with the levels as
        // typed, e.g. "--levels 1:0:0.1: ...".
        if (const auto refusal = experiments::SweepRefusal(sweep))
            return usage(
                QStringLiteral("--levels %1: %2").arg(ShownValue(levels), shell::SweepRefusalText(*refusal)));
        o.sweep = sweep;
    }
    // The test file and its CSV must be given together, and the message names whichever one is
    // missing.
    if (o.testFile.isEmpty() != o.testCsv.isEmpty())
        return usage(
            o.testCsv.isEmpty()
                ? QCoreApplication::translate("Batch", "--test needs --test-csv to write its recalls to.")
                : QCoreApplication::translate("Batch", "--test-csv needs --test to name the test file."));
    // --then-csv needs at least one --then file to compare.
    if (!o.thenCsv.isEmpty() && o.thenFiles.isEmpty())
        return usage(QCoreApplication::translate("Batch", "--then-csv goes with --then."));
    // Runs after the sweep and test checks, so their refusals come first when several apply.
    if (const auto problem = CompareProblem(o, seen)) return usage(*problem);
    if (!o.predictedCsv.isEmpty()) {
        // The curve is worked out for a whole-epoch Delta run from zero weights, and for no other.
        std::optional<theory::TheoryRefused> refused;
        // Only the first failing condition is reported: the rule, then the update kind, then a
        // --then chain, since a chain starts from weights that are not zero.
        if (o.rule != training::RuleName(training::Rule::Delta))
            refused = theory::TheoryRefused::PredictionNeedsDeltaRule;
        else if (o.update != mnemra::UpdateKind::Epoch)
            refused = theory::TheoryRefused::PredictionNeedsWholeEpochs;
        else if (!o.thenFiles.isEmpty())
            refused = theory::TheoryRefused::PredictionNeedsZeroWeights;
        if (refused)
            return usage(
                QStringLiteral("--predicted-csv: ") +
                QString::fromStdString(theory::WordTheoryRefusal(*refused, shell::QtTranslation("Theory"))));
    }
    // Batch is set only once every check has passed, so a refusal never leaves this action.
    result.action = Action::Batch;
    return result;
}

} // namespace batch
