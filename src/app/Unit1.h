/*
 * Declares the main window of a word-testing program that works from a Czech and a foreign word
 * list. It draws ten-row tests in either direction, takes typed answers, evaluates them and can
 * put a time limit on a test. The window inherits its generated UI, so its controls are used as
 * plain members, and it overrides the key, close and change events. Its helpers bind handlers to
 * signals, draw rows in a chosen Direction and manage the path fields. Row accessors map a row
 * number to that row's question, answer, correct-answer, hidden-answer and verdict controls.
 */
#pragma once

#include "FileOpenDialog.h"
#include "RandomGenerator.h"
#include "TestDraw.h"
#include "TimeFormat.h"
#include "ui_Unit1.h"

#include <QMainWindow>

class ProgramTimer;

// The main window. Its state lives in its controls and in the deadline of a
// timed test; each handler sets the properties its command names.
class TForm1 : public QMainWindow, public Ui::TForm1
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    ProgramTimer *Timer1;
    FileOpenDialog OpenDialog1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Start-up, the settings panel, closing
    void FormCreate();
    void FormKeyDown(int key);
    bool windowHoldsFocus() const;
    void FormClose();
    void Nastaveni1Click();
    void Button2Click();
    void Konec1Click();

    // Word lists and the draw
    void Button4Click();
    void Button9Click();
    void Button10Click();
    void Button13Click();
    void ceskycizi1Click();
    void cizicesky1Click();
    void losujceskycizi();
    void losujcizicesky();

    // Test flow
    void Spustittest1Click();
    void novytestClick();
    void novyClick();
    void Vyhodnoceni1Click();
    void zrusitClick();
    void timingStep();

    // Evaluation
    void zobrazvyhodnoceniClick();

    // Time limit
    void bezcasuClick();
    void nacasClick();
    void Button7Click();
    void Button5Click();
    void Button6Click();
    void vychozicasClick();
    void Timer1Timer();

    // Settings
    void Button1Click();
    void Button3Click();
    void readSettings();
    void writeSettings();
    QString settingsPath() const;

    // Help
    void wwwstrankaClick();
    void DotazykprogramuClick();
    void ohlasenichybClick();
    void TipyatrikymenuClick();
    void OprogramumenuClick();

    template <typename Sender, typename Signal>
    void bindHandler(Sender *sender, Signal signal, void (TForm1::*handler)());
    void bindHandlers();
    void applyLook();
    void setAccessibleNames();

    bool checkPathsChosen();
    void drawInTheCheckedDirection();
    void draw(Direction direction);
    void browse(EditBox *pathField);
    void clearPath(EditBox *pathField);
    void hideLegend();
    void hideResult();
    // Static, so it can reach only the label it is given and no state of the window.
    static void setCaption(QLabel *label, const QString &text);

    EditBox *questionBox(int row) const;
    EditBox *answerBox(int row) const;
    EditBox *correctAnswerBox(int row) const;
    EditBox *hiddenAnswer(int row) const;
    QLabel *verdictLabel(int row) const;

    double konectestu = 0;
    // One generator lives as long as the window, so its seed carries over between calls instead of
    // restarting at 0.
    RandomGenerator m_generator;
    TimeFormat m_timeFormat;
};
