#include "windowfixture.h"

#include "helptexts.h"
#include "mazenumberdlg.h"
#include "mazesize.h"
#include "paperwords.h"
#include "statusbar.h"
#include "stylewords.h"
#include "worksheetdlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Makes locale the default one, which the window takes its language from, for one test.
struct LocaleScope {
    explicit LocaleScope(const QLocale& locale) {
        WindowTestApp();
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

QStringList MenuTitles(const StartedWindow& w) {
    QStringList titles;
    for (QAction* menu : w.frame->menuBar()->actions())
        titles << menu->text();
    return titles;
}

// The key that the mnemonic of text names (the letter after a single "&"), lower-cased; none
// when text has none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// The mnemonics that appear more than once among the menu titles or within one menu.
QStringList RepeatedMnemonics(const StartedWindow& w) {
    QList<QList<QAction*>> groups{w.frame->menuBar()->actions()};
    for (QAction* menu : w.frame->menuBar()->actions())
        groups << menu->menu()->actions();
    QStringList repeated;
    for (const QList<QAction*>& group : groups) {
        QList<QChar> seen;
        for (QAction* action : group) {
            const QChar key = Mnemonic(action->text());
            if (key.isNull())
                continue;
            if (seen.contains(key))
                repeated << action->text();
            seen << key;
        }
    }
    return repeated;
}

// The mnemonics that appear more than once among the labels and buttons of dialog.
QStringList RepeatedMnemonics(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    QList<QChar> seen;
    QStringList repeated;
    for (const QString& text : texts) {
        const QChar key = Mnemonic(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            repeated << text;
        seen << key;
    }
    return repeated;
}

struct LanguageCase {
    QLocale::Language language;
    QLocale::Territory territory;
    QStringList menus;
    QString save;     // File > Save as the menu shows it
    QString ready;    // the idle message
    QString caps;     // the Caps Lock pane
    QString qtCancel; // Qt's own Cancel button, where Qt's translation is installed
    QString mazeName; // the status bar's name of the maze of size 3 and seed 42
};

const LanguageCase kLanguages[] = {
    {QLocale::German,
     QLocale::Germany,
     {"&Datei", "&Ansicht", "&Erzeugen", "&Labyrinth", "&Hilfe"},
     "&Speichern\tStrg+S",
     "Bereit",
     "UF",
     "Abbrechen",
     "Labyrinth 3-42"},
    {QLocale::French,
     QLocale::France,
     {"&Fichier", "&Affichage", "&Générer", "&Labyrinthe", "Ai&de"},
     "&Enregistrer\tCtrl+S",
     "Prêt",
     "MAJ",
     "Annuler",
     "Labyrinthe 3-42"},
    {QLocale::Spanish,
     QLocale::Spain,
     {"&Archivo", "&Ver", "&Generar", "&Laberinto", "Ay&uda"},
     "&Guardar\tCtrl+S",
     "Listo",
     "MAYÚS",
     "Cancelar",
     "Laberinto 3-42"},
};

TEST(Language, TheWindowSpeaksTheLocalesLanguage) {
    for (const LanguageCase& c : kLanguages) {
        const QLocale locale(c.language, c.territory);
        SCOPED_TRACE(locale.name().toStdString());
        LocaleScope scope(locale);
        StartedWindow w;
        EXPECT_EQ(MenuTitles(w), c.menus);
        EXPECT_EQ(RepeatedMnemonics(w), QStringList());
        EXPECT_EQ(RepeatedMnemonics(CWorksheetDlg(WorksheetPlan{}, w.frame)), QStringList());
        EXPECT_EQ(w.Action(ID_FILE_SAVE)->text(), c.save);
        EXPECT_EQ(w.Action(ID_FILE_SAVE)->shortcut(), QKeySequence("Ctrl+S"));
        EXPECT_EQ(w.frame->StatusBar()->MessageText(), c.ready);
        EXPECT_EQ(w.frame->StatusBar()->Pane(ID_INDICATOR_CAPS)->text(), c.caps);
        EXPECT_NE(HelpTexts::Text(HelpTexts::INSTRUCTIONS), HelpTexts::INSTRUCTIONS);

        // The name the status bar shows reads back in Maze by Number, in any language.
        w.view->NewMaze(RingsOfSize(3), 42);
        EXPECT_EQ(w.frame->StatusBar()->MazeName(), c.mazeName);
        const std::optional<MazeId> id = ReadMazeNumber(c.mazeName);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->cellRings, RingsOfSize(3));
        EXPECT_EQ(id->seed, 42u);

        const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_%1.qm").arg(locale.name().left(2));
        if (QFile::exists(qtbase)) {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), c.qtCancel);
        }
    }
}

// Texts stay as stored, character for character, in English and in languages the program
// has no translation for.
TEST(Language, OtherLocalesKeepTheEnglishTexts) {
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedKingdom),
                               QLocale(QLocale::Italian, QLocale::Italy),
                               QLocale(QStringLiteral("xx_XX"))};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        LocaleScope scope(locale);
        StartedWindow w;
        EXPECT_EQ(MenuTitles(w), (QStringList{"&File", "&View", "&Generate", "&Maze", "&Help"}));
        EXPECT_EQ(w.Action(ID_FILE_SAVE)->text(), "&Save\tCtrl+S");
        EXPECT_EQ(RepeatedMnemonics(w), QStringList());
        EXPECT_EQ(RepeatedMnemonics(CWorksheetDlg(WorksheetPlan{}, w.frame)), QStringList());
        EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Ready");
        EXPECT_EQ(w.frame->StatusBar()->Pane(ID_INDICATOR_CAPS)->text(), "CAP");
        EXPECT_EQ(HelpTexts::Text(HelpTexts::INSTRUCTIONS_TITLE), "Gyrelith Instructions");
    }
}

// The worksheet dialog names inks, line weights and sheets by the labels of the word tables; each
// has its translation in every language, so that a word added to a table is not left in English.
TEST(Language, EveryWordTheWorksheetShowsIsTranslated) {
    QStringList labels;
    for (const InkWord& word : INK_WORDS)
        labels << QString::fromUtf8(word.label);
    for (const LineWeightWord& word : LINE_WEIGHT_WORDS)
        labels << QString::fromUtf8(word.label);
    StartedWindow w;
    for (const PaperWord& word : PAPER_WORDS) {
        if (CWorksheetDlg(WorksheetPlan{}, w.frame).m_pPaper->findData(int(word.id)) >= 0)
            labels << QString::fromUtf8(word.label);
    }
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gyrelith_%1.qm").arg(language)));
        for (const QString& label : labels) {
            EXPECT_FALSE(
                translator.translate("CWorksheetDlg", label.toUtf8().constData()).isEmpty())
                << label.toStdString();
        }
    }
}

// The texts of a .ts file that have no finished translation, each as "context: source".
QStringList UntranslatedTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QXmlStreamReader xml(&file);
    QStringList untranslated;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const bool plural =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            const QString text = plural ? QString() : xml.readElementText();
            if (unfinished || (!plural && text.isEmpty()))
                untranslated << context + QStringLiteral(": ") + source;
        }
    }
    if (xml.hasError())
        untranslated << path + QStringLiteral(": ") + xml.errorString();
    return untranslated;
}

// Every text the sources mark for translation has a finished translation in every language:
// lupdate brings copies of the .ts files up to date with the sources, and nothing in them may
// be left new or empty.
TEST(Language, EveryWindowTextHasATranslation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sources = QStringLiteral(GYRELITH_SOURCE_DIR);
    QStringList arguments{QStringLiteral("-no-obsolete"),
                          QStringLiteral("-locations"),
                          QStringLiteral("none"),
                          sources + QStringLiteral("/app"),
                          sources + QStringLiteral("/export"),
                          QStringLiteral("-ts")};
    for (const char* language : {"de", "fr", "es"}) {
        const QString name = QStringLiteral("gyrelith_%1.ts").arg(language);
        ASSERT_TRUE(
            QFile::copy(sources + QStringLiteral("/res/translations/") + name, dir.filePath(name)));
        arguments << dir.filePath(name);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(GYRELITH_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(UntranslatedTexts(dir.filePath(QStringLiteral("gyrelith_%1.ts").arg(language))),
                  QStringList());
    }
}

} // namespace
