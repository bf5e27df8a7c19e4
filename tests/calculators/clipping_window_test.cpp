// Every window of the program, under Fusion, Adwaita and the style Qt picks on
// its own, with each field holding the widest text it realistically shows:
// every caption and text fits its control, and no label runs into the control
// beside it. The scale is the process's (QT_SCALE_FACTOR, one CTest run per
// scale), since that is what changes how wide Qt's fonts draw a text.

#include "calculators/arbcalc/arbcalc.h"
#include "calculators/betsettler/betsettler.h"
#include "calculators/fairodds/fairodds.h"
#include "calculators/layhedge/layhedge.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddsconv/oddsconv.h"
#include "calculators/oddsinverter/oddsinverter.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/perccalc.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// QLineEdit keeps this much room on each side of its text inside the style's
// contents rectangle.
constexpr int kLineEditTextMargin = 2;

// The widest text a field shows in use, by the pattern of its object name;
// the first pattern that matches counts.
struct FieldText {
    QString namePattern;
    QString text;
};

struct WindowCase {
    QString title;
    std::function<std::unique_ptr<QWidget>()> make;
    QList<FieldText> texts;
    // Pressed after the fields are filled, for windows that show results in labels.
    QString button;
};

template <class Form>
std::unique_ptr<QWidget> Make()
{
    return std::make_unique<Form>();
}

// The widest realistic texts: five-figure US odds, a fraction of two-digit
// parts, amounts in the thousands, win pays in the tens of millions.
const QString kOdds = QStringLiteral("+10000");
const QString kAmount = QStringLiteral("-1000.00");

QList<WindowCase> Windows()
{
    return {
        {QStringLiteral("Odds Converter"), Make<kestrane::TFormOddsConv>,
         {{QStringLiteral("EditOdds"), QStringLiteral("1000/33")}}, QStringLiteral("BitBtnConv")},
        {QStringLiteral("Odds Inverter"), Make<kestrane::TFormOddsInverter>,
         {{QStringLiteral("EditOdds"), QStringLiteral("1000/33")}}, QStringLiteral("BitBtnInv")},
        {QStringLiteral("Arbitrage Calculator"), Make<kestrane::TFormArbCalc>,
         {{QStringLiteral("EditO."), kOdds},
          {QStringLiteral("SpinEditM"), QStringLiteral("99999")},
          {QStringLiteral("Edit[SW]."), QStringLiteral("99999.99")},
          {QStringLiteral("Edit[SW]T"), QStringLiteral("99999.99")}},
         {}},
        {QStringLiteral("Probability Calculator"), Make<kestrane::TFormPercCalc>,
         {{QStringLiteral("EditO."), kOdds},
          {QStringLiteral("EditP."), QStringLiteral("99.99")},
          {QStringLiteral("EditMN"), QStringLiteral("296.04")}},
         {}},
        {QStringLiteral("Parlay Calculator"), Make<kestrane::TFormParlCalc>,
         {{QStringLiteral("Edit\\d+"), kOdds},
          {QStringLiteral("EditS"), QStringLiteral("100000")},
          {QStringLiteral("EditWP"), QStringLiteral("37158456.3")}},
         {}},
        {QStringLiteral("Odds Calculator"), Make<kestrane::TFormOddsCalc>,
         {{QStringLiteral("Edit.."), QStringLiteral("100")}}, {}},
        {QStringLiteral("Bet Settler"), Make<kestrane::TFormBetSettler>,
         {{QStringLiteral("EditStake"), QStringLiteral("1000.00")},
          {QStringLiteral("EditFraction"), QStringLiteral("1/5")},
          {QStringLiteral("EditPlaces|EditPos.*"), QStringLiteral("10")},
          {QStringLiteral("EditPrice.*"), kOdds},
          {QStringLiteral("EditDH.*"), QStringLiteral("4")},
          {QStringLiteral("EditR4.*"), QStringLiteral("90")},
          {QStringLiteral("EditLines"), QStringLiteral("247")},
          {QStringLiteral("Edit.*"), QStringLiteral("1234567.89")}},
         {}},
        {QStringLiteral("Fair Odds"), Make<kestrane::TFormFairOdds>,
         {{QStringLiteral("EditFairOdds.*"), QStringLiteral("1000/33")},
          {QStringLiteral("EditParameter"), QStringLiteral("-1.23456789012345e-05")},
          {QStringLiteral("EditKellyFraction|EditYourProbability"), QStringLiteral("99.99")},
          {QStringLiteral("EditFairProbability.*"), QStringLiteral("99.9999")},
          {QStringLiteral("EditPrice.*"), kOdds},
          {QStringLiteral("SpinKellyOutcome"), QStringLiteral("30")},
          {QStringLiteral("Edit.*"), QStringLiteral("1000000.00")}},
         {}},
        {QStringLiteral("Lay and Hedge"), Make<kestrane::TFormLayHedge>,
         {{QStringLiteral("EditCommission|EditKept"), QStringLiteral("100.00")},
          {QStringLiteral("Edit.*Odds"), QStringLiteral("1000.00")},
          {QStringLiteral("Edit.*"), kAmount}},
         {}},
    };
}

QString WidestText(const WindowCase& window, const QString& name)
{
    for (const FieldText& field : window.texts) {
        if (QRegularExpression(QRegularExpression::anchoredPattern(field.namePattern)).match(name).hasMatch())
            return field.text;
    }
    return {};
}

// The style's name as users know it: "Fusion", "Adwaita", "Windows".
QString StyleName(const QString& key)
{
    for (const QString& known : QStyleFactory::keys()) {
        if (known.compare(key, Qt::CaseInsensitive) == 0)
            return known;
    }
    return key;
}

QString Described(const QWidget* widget, const QString& text, int needed, int has)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(widget->objectName(), text).arg(needed).arg(has);
}

// The room a line edit gives its text: the style's contents rectangle less
// the field's text margins and its own margin on each side.
QSize TextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    return {contents.width() - 2 * kLineEditTextMargin, contents.height()};
}

void CheckLineEdit(const QLineEdit* edit, QStringList& clipped)
{
    const QFontMetrics metrics = edit->fontMetrics();
    const QSize room = TextRoom(edit);
    // One pixel more for the cursor standing after the last character.
    const int needed = metrics.horizontalAdvance(edit->text()) + 1;
    if (needed > room.width())
        clipped << Described(edit, edit->text(), needed, room.width());
    // Upright, what must show is the ink of the text, not the font's line.
    const int ink = metrics.tightBoundingRect(edit->text()).height();
    if (ink > room.height())
        clipped << Described(edit, edit->text(), ink, room.height()) + QStringLiteral(" in height");
}

// What of `area` (in the parent's coordinates) other controls beside `widget` cover.
void CheckNothingBeside(const QWidget* widget, const QRect& area, QStringList& clipped)
{
    for (const QObject* child : widget->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == widget || sibling->isHidden())
            continue;
        const QRect overlap = area.intersected(sibling->geometry());
        if (!overlap.isEmpty())
            clipped << QStringLiteral("%1 runs %2 px into %3")
                           .arg(widget->objectName())
                           .arg(overlap.width())
                           .arg(sibling->objectName());
    }
}

void CheckButton(const QAbstractButton* button, QStringList& clipped)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const int needed = metrics.horizontalAdvance(button->text());
    if (needed > room.width())
        clipped << Described(button, button->text(), needed, room.width());
    if (metrics.height() > button->height())
        clipped << Described(button, button->text(), metrics.height(), button->height()) + QStringLiteral(" in height");
    // A radio button or check box may have been widened to show its caption.
    if (contents != QStyle::SE_PushButtonContents)
        CheckNothingBeside(button, button->geometry(), clipped);
}

void CheckComboBox(const QComboBox* combo, QStringList& clipped)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                      combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        const int needed = combo->fontMetrics().horizontalAdvance(item);
        if (needed > room.width())
            clipped << Described(combo, item, needed, room.width());
    }
}

// Where a label draws its text, in its parent's coordinates.
QRect LabelTextRect(const QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect())
        .translated(label->pos());
}

void CheckLabel(const QLabel* label, QStringList& clipped)
{
    if (label->text().isEmpty() || label->wordWrap())
        return;
    const QFontMetrics metrics = label->fontMetrics();
    const int needed = metrics.horizontalAdvance(label->text());
    if (needed > label->contentsRect().width())
        clipped << Described(label, label->text(), needed, label->contentsRect().width());
    const QRect text = LabelTextRect(label);
    const QWidget* parent = label->parentWidget();
    if (!parent->rect().contains(text))
        clipped << QStringLiteral("%1 \"%2\" runs out of %3").arg(label->objectName(), label->text(),
                                                                 parent->objectName());
    CheckNothingBeside(label, text, clipped);
}

QStringList Clipped(const QWidget& form)
{
    QStringList clipped;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        CheckLineEdit(edit, clipped);
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        CheckButton(button, clipped);
    for (const QComboBox* combo : form.findChildren<QComboBox*>())
        CheckComboBox(combo, clipped);
    for (const QLabel* label : form.findChildren<QLabel*>())
        CheckLabel(label, clipped);
    return clipped;
}

} // namespace

class ClippingWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startStyle_ = QApplication::style()->name();
        // With no -style, Qt may pick Fusion here (the offscreen platform
        // names no desktop style); Windows, Qt's other built-in style, then
        // stands in as the third.
        defaultStyle_ = startStyle_.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("Windows")
                            : startStyle_;
        QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive),
                 "the Adwaita style is missing: scripts/packages.sh installs it (adwaita-qt6)");
    }

    void cleanupTestCase() { QApplication::setStyle(startStyle_); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("window");
        const QString scale = QStringLiteral("%1x").arg(qApp->devicePixelRatio());
        const QList<WindowCase> windows = Windows();
        for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Adwaita"), defaultStyle_}) {
            for (qsizetype i = 0; i < windows.size(); ++i) {
                const QString row = StyleName(style) + QStringLiteral(", ") + scale + QStringLiteral(", ") +
                                    windows[i].title;
                QTest::newRow(qPrintable(row)) << style << static_cast<int>(i);
            }
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, style);
        QFETCH(int, window);
        QVERIFY(QApplication::setStyle(style));
        const WindowCase shown = Windows().at(window);
        const std::unique_ptr<QWidget> form = shown.make();
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            // A spin box's field goes by the spin box's name.
            const QWidget* named = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
            const QString text = WidestText(shown, named->objectName());
            if (!text.isEmpty())
                edit->setText(text);
        }
        if (!shown.button.isEmpty())
            form->findChild<QPushButton*>(shown.button)->click();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QStringList clipped = Clipped(*form);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

private:
    QString startStyle_;
    QString defaultStyle_;
};

KESTRANE_WINDOW_TEST(ClippingWindowTest)
#include "clipping_window_test.moc"
