/*
 * Drives the main window of a vocabulary test with ten rows, each row found by object name:
 * Edit1–Edit10 hold the questions, Edit11–Edit20 the typed answers, Edit21–Edit30 the shown
 * correct answers, and text1–text10 the correct answers kept out of sight until evaluation.
 * Starting a test checks both list paths, reloads both word lists, draws the rows, enables the
 * boxes and, in timed mode, sets a deadline that the one-second timer counts down. Evaluation
 * copies the hidden answers into view, compares each row, colours it, counts the mismatches and
 * shows a grade. The caption of titulek carries the timing mode, and it is both compared against
 * kTimed/kUntimed and saved to the settings file. The settings are read when the window is created
 * and written on close and when the settings panel is confirmed.
 */
#include "Unit1.h"

#include "AnswerCheck.h"
#include "Countdown.h"
#include "HandlerGuard.h"
#include "LabelSizing.h"
#include "Links.h"
#include "Platform.h"
#include "ProgramTimer.h"
#include "SettingsFile.h"
#include "oprogramu1.h"
#include "tipyatriky1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// timingStep and Button1Click compare titulek's caption against these two strings, and
// writeSettings saves that caption. Changing either text therefore changes how the mode is
// recognised.
const QString kTimed = QStringLiteral("Na čas");
const QString kUntimed = QStringLiteral("Bez času");
// zobrazvyhodnoceniClick counts errors by reading the verdict labels back and comparing them with
// kMismatch, so the label text is part of the grading.
const QString kMatch = QStringLiteral("Je shodné");
const QString kMismatch = QStringLiteral("Neni shodné");
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// Writes the draw's rows into the question boxes and hidden correct answers.
class WindowRows : public TestRows
{
public:
    // Both lookups take a row from 1 to 10. One returns the question box and the other the hidden
    // answer box for that row.
    WindowRows(std::function<EditBox *(int)> question, std::function<EditBox *(int)> answer)
        : m_question(std::move(question)), m_answer(std::move(answer))
    {
    }
    void setQuestion(int row, const QString &word) override { m_question(row)->setText(word); }
    void setCorrectAnswer(int row, const QString &word) override { m_answer(row)->setText(word); }

private:
    std::function<EditBox *(int)> m_question;
    std::function<EditBox *(int)> m_answer;
};

} // namespace

// The pictures live in this static library; the linker keeps them only when
// asked for by name (outside any namespace, as the macro requires).
static void initResources()
{
    Q_INIT_RESOURCE(brelano);
}

// The order matters. Resources come first so setupUi can find the pictures, and setupUi must
// create the widgets before any later step touches them. The time format comes from platform(), so
// main must install the platform before building the window. The handlers are bound before
// FormCreate runs.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , Timer1(new ProgramTimer(this))
{
    initResources();
    setupUi(this);
    // CustomizeWindowHint with only these hints leaves the title bar with a system menu and a
    // close button, and no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    applyLook();
    setAccessibleNames();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second, so the remaining-time text in the status bar changes once a second.
    Timer1->setInterval(1000);
    OpenDialog1.defaultExt = QStringLiteral("*.dat");
    OpenDialog1.filter = QStringLiteral("Datový soubor ( *.dat )|*.dat");
    ceskycizi1->setPartner(cizicesky1);
    cizicesky1->setPartner(ceskycizi1);
    // This is cached here and refreshed in changeEvent when the locale changes.
    m_timeFormat = platform().timeFormat();

    bindHandlers();
    runGuarded(this, [this] { FormCreate(); });
}

TForm1::~TForm1() = default;

template <typename Sender, typename Signal>
void TForm1::bindHandler(Sender *sender, Signal signal, void (TForm1::*handler)())
{
    // The signal's own arguments, such as clicked's bool, are dropped. Every handler runs through
    // runGuarded. Passing this as the context ties each connection to the window's lifetime.
    connect(sender, signal, this, [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
}

void TForm1::bindHandlers()
{
    bindHandler(Spustittest1, &QAction::triggered, &TForm1::Spustittest1Click);
    bindHandler(Vyhodnoceni1, &QAction::triggered, &TForm1::Vyhodnoceni1Click);
    bindHandler(Konec1, &QAction::triggered, &TForm1::Konec1Click);
    bindHandler(Nastaveni1, &QAction::triggered, &TForm1::Nastaveni1Click);
    bindHandler(wwwstranka, &QAction::triggered, &TForm1::wwwstrankaClick);
    bindHandler(Dotazykprogramu, &QAction::triggered, &TForm1::DotazykprogramuClick);
    bindHandler(ohlasenichyb, &QAction::triggered, &TForm1::ohlasenichybClick);
    bindHandler(Tipyatrikymenu, &QAction::triggered, &TForm1::TipyatrikymenuClick);
    bindHandler(Oprogramumenu, &QAction::triggered, &TForm1::OprogramumenuClick);
    bindHandler(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bindHandler(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bindHandler(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bindHandler(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bindHandler(Button9, &QPushButton::clicked, &TForm1::Button9Click);
    bindHandler(Button10, &QPushButton::clicked, &TForm1::Button10Click);
    bindHandler(Button13, &QPushButton::clicked, &TForm1::Button13Click);
    bindHandler(ceskycizi1, &DirectionRadioButton::activated, &TForm1::ceskycizi1Click);
    bindHandler(cizicesky1, &DirectionRadioButton::activated, &TForm1::cizicesky1Click);
    bindHandler(bezcasu, &QPushButton::clicked, &TForm1::bezcasuClick);
    bindHandler(nacas, &QPushButton::clicked, &TForm1::nacasClick);
    bindHandler(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    bindHandler(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bindHandler(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    bindHandler(vychozicas, &QPushButton::clicked, &TForm1::vychozicasClick);
    bindHandler(Timer1, &ProgramTimer::tick, &TForm1::Timer1Timer);
    bindHandler(zobrazvyhodnoceni, &QPushButton::clicked, &TForm1::zobrazvyhodnoceniClick);
    bindHandler(novytest, &QPushButton::clicked, &TForm1::novytestClick);
    bindHandler(zrusit, &QPushButton::clicked, &TForm1::zrusitClick);
    bindHandler(novy, &QPushButton::clicked, &TForm1::novyClick);
}

void TForm1::applyLook()
{
    for (QWidget *titled : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel5),
                            static_cast<QWidget *>(Panel6)}) {
        // The background role only paints once autoFillBackground is on.
        titled->setBackgroundRole(QPalette::ToolTipBase);
        titled->setAutoFillBackground(true);
    }
    sizeLabelsToCaptions(this);
    // 381 for the central area plus the 19-pixel status bar gives the 400 added to the menu bar's
    // height.
    centralWidget()->setFixedSize(508, 381);
    stav->setFixedHeight(19);
    setFixedSize(508, MainMenu1->sizeHint().height() + 400);
}

void TForm1::setAccessibleNames()
{
    for (int row = 1; row <= kTestRowCount; ++row) {
        questionBox(row)->setAccessibleName(QStringLiteral("Slovo %1").arg(row));
        answerBox(row)->setAccessibleName(QStringLiteral("Vaše odpověď %1").arg(row));
        correctAnswerBox(row)->setAccessibleName(QStringLiteral("Správná odpověď %1").arg(row));
    }
    cesta1->setAccessibleName(QStringLiteral("Cesta k souboru s českými slovíčky"));
    cesta2->setAccessibleName(QStringLiteral("Cesta k souboru s cizími slovíčky"));
    SpinEdit1->setAccessibleName(QStringLiteral("Čas na vyplnění testu v minutách"));
    stav->setAccessibleName(QStringLiteral("Stavový řádek"));
}

// Labels sit at fixed places, so adjustSize makes each one grow or shrink to its new text.
void TForm1::setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

EditBox *TForm1::questionBox(int row) const
{
    // The box numbers are offset by row: for row 3, this gives Edit3, answerBox gives Edit13 and
    // correctAnswerBox gives Edit23.
    return findChild<EditBox *>(QStringLiteral("Edit%1").arg(row));
}

EditBox *TForm1::answerBox(int row) const
{
    return findChild<EditBox *>(QStringLiteral("Edit%1").arg(10 + row));
}

EditBox *TForm1::correctAnswerBox(int row) const
{
    return findChild<EditBox *>(QStringLiteral("Edit%1").arg(20 + row));
}

EditBox *TForm1::hiddenAnswer(int row) const
{
    return findChild<EditBox *>(QStringLiteral("text%1").arg(row));
}

QLabel *TForm1::verdictLabel(int row) const
{
    // The label names follow no pattern, so a table indexed by row − 1 maps rows 1–10 to them.
    static const char *const names[kTestRowCount] = {"Label100", "Label111", "Label112", "Label113", "Label114",
                                                      "Label115", "Label116", "Label118", "Label119", "Label200"};
    return findChild<QLabel *>(QLatin1String(names[row - 1]));
}

// ---- Start-up, the settings panel, closing

void TForm1::FormCreate()
{
    for (int row = 1; row <= kTestRowCount; ++row)
        answerBox(row)->setColour(EditBox::windowColour());
    // All 3 × 10 = 30 Edit boxes stay disabled until a test starts.
    for (int box = 1; box <= 3 * kTestRowCount; ++box)
        findChild<EditBox *>(QStringLiteral("Edit%1").arg(box))->setEnabled(false);
    readSettings();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Keys typed into a box or on a button reach the window only by
    // propagation; the window acts on keys sent to itself.
    if (windowHoldsFocus())
        runGuarded(this, [this, event] { FormKeyDown(event->key()); });
    else
        QMainWindow::keyPressEvent(event);
}

// A control that was hidden or disabled with the focus on it (the settings
// panel's buttons, when they close the panel) leaves the focus with the window.
bool TForm1::windowHoldsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus == nullptr || focus == this || !focus->isVisible() || !focus->isEnabled();
}

void TForm1::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The close goes ahead only if runGuarded returns true for FormClose, which writes the
    // settings; otherwise the window stays open.
    if (runGuarded(this, [this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

void TForm1::FormClose()
{
    writeSettings();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_timeFormat = platform().timeFormat();
    QMainWindow::changeEvent(event);
}

void TForm1::Nastaveni1Click()
{
    // While the panel is open, the File and Settings menus are disabled, so no test can start.
    // Button1Click and Button2Click re-enable them, and only Button1Click saves.
    panelnastaveni->show();
    StaticText1->hide();
    Nastaveni1->setEnabled(false);
    Soubor1->setEnabled(false);
}

void TForm1::Button2Click()
{
    panelnastaveni->hide();
    StaticText1->hide();
    Nastaveni1->setEnabled(true);
    Soubor1->setEnabled(true);
}

void TForm1::Konec1Click()
{
    close();
}

// ---- Word lists and the draw

void TForm1::browse(EditBox *pathField)
{
    // Cancelling the dialog leaves the path field as it was.
    if (!OpenDialog1.execute(this))
        return;
    pathField->setText(OpenDialog1.fileName);
    // The dialog object is shared by both path fields, and its remembered file name is cleared
    // once it has been copied.
    if (!pathField->text().isEmpty())
        OpenDialog1.fileName.clear();
}

void TForm1::clearPath(EditBox *pathField)
{
    pathField->clear();
    OpenDialog1.fileName.clear();
}

void TForm1::Button4Click()
{
    browse(cesta1);
}

void TForm1::Button9Click()
{
    browse(cesta2);
}

void TForm1::Button10Click()
{
    clearPath(cesta1);
}

void TForm1::Button13Click()
{
    clearPath(cesta2);
}

void TForm1::ceskycizi1Click()
{
    setCaption(Label1, QStringLiteral("Česká slova"));
}

void TForm1::cizicesky1Click()
{
    setCaption(Label1, QStringLiteral("Cizí slova"));
}

void TForm1::draw(Direction direction)
{
    // Both files are reloaded on every draw from whatever the path fields hold at that moment:
    // cesta1 holds the Czech list and cesta2 the foreign list.
    zdroj->loadFromFile(cesta1->text());
    zdroj2->loadFromFile(cesta2->text());
    // The correct answers go to the hidden text boxes, not to Edit21–Edit30, so they stay out of
    // sight until zobrazvyhodnoceniClick copies them.
    WindowRows rows([this](int row) { return questionBox(row); }, [this](int row) { return hiddenAnswer(row); });
    drawTestRows(zdroj->list(), zdroj2->list(), direction, m_generator, rows);
    setCaption(Label1, direction == Direction::CzechToForeign ? QStringLiteral("Česká slova")
                                                              : QStringLiteral("Cizí slova"));
}

void TForm1::losujceskycizi()
{
    draw(Direction::CzechToForeign);
}

void TForm1::losujcizicesky()
{
    draw(Direction::ForeignToCzech);
}

// ---- Test flow

// Shows the program's own message when a word list has not been chosen.
bool TForm1::checkPathsChosen()
{
    // Only emptiness is checked, and the Czech path is checked first. With both paths empty, only
    // the Czech message appears.
    if (cesta1->text().isEmpty()) {
        platform().showMessageBox(this, QStringLiteral("Chyba"), QStringLiteral("Nemáte načtený soubor s českými slovíčky"));
        return false;
    }
    if (cesta2->text().isEmpty()) {
        platform().showMessageBox(this, QStringLiteral("Chyba"), QStringLiteral("Nemáte načtený soubor s cizími slovíčky"));
        return false;
    }
    return true;
}

// With neither direction checked nothing is drawn: the rows keep their words.
void TForm1::drawInTheCheckedDirection()
{
    if (ceskycizi1->isChecked())
        losujceskycizi();
    else if (cizicesky1->isChecked())
        losujcizicesky();
}

void TForm1::Spustittest1Click()
{
    if (!checkPathsChosen())
        return;
    // The draw comes before the boxes are enabled, and timingStep runs last, so the time spent
    // loading the lists is not taken from the test time.
    drawInTheCheckedDirection();
    Nastaveni1->setEnabled(false);
    Vyhodnoceni1->setEnabled(true);
    for (int row = 1; row <= kTestRowCount; ++row) {
        questionBox(row)->setEnabled(true);
        answerBox(row)->setEnabled(true);
    }
    for (int row = 1; row <= kTestRowCount; ++row) {
        answerBox(row)->clear();
        correctAnswerBox(row)->clear();
    }
    for (int row = 1; row <= kTestRowCount; ++row) {
        // Upper-case mode is switched on at evaluation, so it is switched off here for the new
        // answers.
        answerBox(row)->setUpperCaseMode(false);
        answerBox(row)->setReadOnly(false);
    }
    timingStep();
}

void TForm1::hideLegend()
{
    for (QWidget *control : std::initializer_list<QWidget *>{StaticText1, Bevel2, Bevel5, Shape1, Shape2, Label4, Label5})
        control->hide();
}

void TForm1::hideResult()
{
    for (QWidget *control : std::initializer_list<QWidget *>{pocetchyb, hodnoceni, znamka, Bevel6, Bevel7, novy})
        control->hide();
}

// This also resets everything an evaluation left behind: the colours, the accessible verdicts, the
// legend, the result and the now-enabled correct-answer boxes.
void TForm1::novytestClick()
{
    if (!checkPathsChosen())
        return;
    drawInTheCheckedDirection();
    Soubor1->setEnabled(true);
    Nastaveni1->setEnabled(false);
    hideLegend();
    for (int row = 1; row <= kTestRowCount; ++row) {
        answerBox(row)->setColour(EditBox::windowColour());
        answerBox(row)->setAccessibleDescription(QString());
    }
    for (int row = 1; row <= kTestRowCount; ++row) {
        answerBox(row)->setEnabled(true);
        answerBox(row)->setUpperCaseMode(false);
        answerBox(row)->setReadOnly(false);
    }
    for (int row = 1; row <= kTestRowCount; ++row)
        correctAnswerBox(row)->setEnabled(false);
    for (int row = 1; row <= kTestRowCount; ++row) {
        answerBox(row)->clear();
        correctAnswerBox(row)->clear();
    }
    hideResult();
    Vyhodnoceni1->setEnabled(true);
    dialog->hide();
    timingStep();
}

void TForm1::novyClick()
{
    novytestClick();
}

void TForm1::timingStep()
{
    // The mode is read from titulek's caption. If the caption matches neither string, the timer
    // and the status text are left as they were.
    if (titulek->text() == kTimed) {
        nastavenicasu->hide();
        // konectestu is kept in days, the same unit as toDays, so Timer1Timer can subtract the two
        // directly.
        konectestu = deadlineAfterMinutes(toDays(platform().currentDateTime()), SpinEdit1->value());
        Timer1->setEnabled(true);
    } else if (titulek->text() == kUntimed) {
        Timer1->setEnabled(false);
        stav->setPanelText(QString());
    }
}

void TForm1::Vyhodnoceni1Click()
{
    // Opening the dialog locks the answers and stops the clock. Panel6's caption says the test was
    // interrupted, whereas Timer1Timer sets the time-out wording.
    dialog->show();
    Nastaveni1->setEnabled(false);
    Panel6->setText(QStringLiteral("Přerušení testu"));
    Soubor1->setEnabled(false);
    for (int row = 1; row <= kTestRowCount; ++row)
        answerBox(row)->setReadOnly(true);
    Timer1->setEnabled(false);
}

// This cancels the test: the answers stay read-only and uncoloured, and the menus return to their
// idle state with evaluation disabled.
void TForm1::zrusitClick()
{
    dialog->hide();
    Nastaveni1->setEnabled(true);
    Soubor1->setEnabled(true);
    Vyhodnoceni1->setEnabled(false);
    Spustittest1->setEnabled(true);
    hideLegend();
    for (int row = 1; row <= kTestRowCount; ++row)
        answerBox(row)->setReadOnly(true);
    for (int row = 1; row <= kTestRowCount; ++row) {
        answerBox(row)->setColour(EditBox::windowColour());
        answerBox(row)->setAccessibleDescription(QString());
    }
    hideResult();
}

// ---- Evaluation

void TForm1::zobrazvyhodnoceniClick()
{
    // Upper-case mode is switched on before the comparisons below, which read the boxes' text.
    for (int row = 1; row <= kTestRowCount; ++row)
        correctAnswerBox(row)->setText(hiddenAnswer(row)->text());
    for (int row = 1; row <= kTestRowCount; ++row)
        answerBox(row)->setUpperCaseMode(true);
    for (int row = 1; row <= kTestRowCount; ++row) {
        const bool match = answersMatch(answerBox(row)->text(), correctAnswerBox(row)->text());
        verdictLabel(row)->setText(match ? kMatch : kMismatch);
    }
    for (int row = 1; row <= kTestRowCount; ++row) {
        const bool match = answersMatch(answerBox(row)->text(), correctAnswerBox(row)->text());
        answerBox(row)->setColour(match ? kLime : kRed);
        // The verdict must not rest on colour alone.
        answerBox(row)->setAccessibleDescription(match ? QStringLiteral("správně") : QStringLiteral("špatně"));
    }
    for (QWidget *control : std::initializer_list<QWidget *>{StaticText1, Bevel2, Bevel5, Shape1, Shape2, Label4,
                                                             Label5, pocetchyb, hodnoceni, Bevel6, Bevel7, novy})
        control->show();
    dialog->hide();
    znamka->show();
    for (int row = 1; row <= kTestRowCount; ++row)
        answerBox(row)->setReadOnly(true);
    for (int row = 1; row <= kTestRowCount; ++row)
        correctAnswerBox(row)->setEnabled(true);
    // Counting from the labels means that, for example, three rows labelled kMismatch give errors
    // = 3, which is passed to both errorCountText and gradeForErrors.
    int errors = 0;
    for (int row = 1; row <= kTestRowCount; ++row) {
        if (verdictLabel(row)->text() == kMismatch)
            ++errors;
    }
    setCaption(pocetchyb, errorCountText(errors));
    setCaption(znamka, gradeForErrors(errors));
}

// ---- Time limit

void TForm1::bezcasuClick()
{
    // The timer stops at once. Choosing the timed mode, by contrast, starts nothing until the next
    // timingStep.
    setCaption(titulek, kUntimed);
    Timer1->setEnabled(false);
}

void TForm1::nacasClick()
{
    setCaption(titulek, kTimed);
    nastavenicasu->hide();
}

void TForm1::Button7Click()
{
    nastavenicasu->show();
}

void TForm1::Button5Click()
{
    nastavenicasu->hide();
}

void TForm1::Button6Click()
{
    nastavenicasu->hide();
}

void TForm1::vychozicasClick()
{
    // The default time limit is one minute.
    SpinEdit1->setValue(1);
}

void TForm1::Timer1Timer()
{
    // Both values are in days, so 30 seconds left is about 30 / 86,400 ≈ 0.000347.
    const double remaining = konectestu - toDays(platform().currentDateTime());
    stav->setPanelText(remainingTimeStatusText(remaining, m_timeFormat));
    // At or past the deadline, the timer stops and the dialog opens. The check further down then
    // sees the stopped timer, shows the time-out caption and locks the answers.
    if (remaining <= 0) {
        Timer1->setEnabled(false);
        dialog->show();
    }
    // The Settings menu is disabled again on every tick while the clock runs.
    Nastaveni1->setEnabled(false);
    if (!dialog->isHidden())
        Soubor1->setEnabled(false);
    if (!Timer1->isEnabled()) {
        Panel6->setText(QStringLiteral("Čas na vyplnění testu vypršel"));
        for (int row = 1; row <= kTestRowCount; ++row)
            answerBox(row)->setReadOnly(true);
    }
}

// ---- Settings

QString TForm1::settingsPath() const
{
    return SettingsFile::locate(platform().executableFolder(), platform().userConfigFolder());
}

void TForm1::readSettings()
{
    const QString path = settingsPath();
    // With no settings file, the controls keep the values set up by the form.
    if (!SettingsFile::exists(path))
        return;
    const IniDocument settings = SettingsFile::load(path);
    setCaption(titulek, SettingsFile::readTimeMode(settings));
    // Each reader also receives the control's current value alongside the document.
    SpinEdit1->setValue(SettingsFile::readMinutes(settings, SpinEdit1->value()));
    ceskycizi1->setCheckedFromCode(SettingsFile::readCzechToForeign(settings, ceskycizi1->isChecked()));
    cizicesky1->setCheckedFromCode(SettingsFile::readForeignToCzech(settings, cizicesky1->isChecked()));
}

void TForm1::writeSettings()
{
    // The four values saved are the mode caption, the minutes and the two direction states.
    SettingsFile::save(settingsPath(),
                       {titulek->text(), SpinEdit1->value(), ceskycizi1->isChecked(), cizicesky1->isChecked()});
}

void TForm1::Button1Click()
{
    panelnastaveni->hide();
    Nastaveni1->setEnabled(true);
    Soubor1->setEnabled(true);
    // In untimed mode there is no countdown, so any remaining-time text left in the status bar is
    // cleared.
    if (titulek->text() == kUntimed)
        stav->setPanelText(QString());
    // The settings are saved at once, not only when the window closes.
    writeSettings();
}

void TForm1::Button3Click()
{
    // These defaults are only saved by a later confirm with Button1 or on close.
    setCaption(Label1, QStringLiteral("Česká slova"));
    ceskycizi1->setCheckedFromCode(true);
    SpinEdit1->setValue(1);
    setCaption(titulek, kUntimed);
    Timer1->setEnabled(false);
}

// ---- Help

void TForm1::wwwstrankaClick()
{
    platform().openLink(this, Links::makerWeb());
}

void TForm1::DotazykprogramuClick()
{
    platform().openLink(this, Links::mail(QStringLiteral("Brelano 1.0 - Dotazy k programu")));
}

void TForm1::ohlasenichybClick()
{
    platform().openLink(this, Links::mail(QStringLiteral("Brelano 1.0 - Ohlaseni chyb")));
}

void TForm1::TipyatrikymenuClick()
{
    // The dialog is modal and lives on the stack, so it is destroyed when exec returns.
    Ttipyatriky tipyatriky(this);
    tipyatriky.exec();
}

void TForm1::OprogramumenuClick()
{
    Toprogramu oprogramu(this);
    oprogramu.exec();
}
