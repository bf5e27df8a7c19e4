#include "calculators/common/formparts.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kestrane {

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, Bevel bevel)
{
    QFrame* panel = MakeGroupingFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    switch (bevel) {
    case Bevel::Raised: panel->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::InnerRaised: panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised); break;
    // A sunken box of one-pixel lines draws the dark line outside the light one
    // at the top left and the other way round at the bottom right.
    case Bevel::RaisedInLoweredOut:
        panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setMidLineWidth(0);
        break;
    case Bevel::Flat: panel->setFrameStyle(QFrame::NoFrame); break;
    }
    return panel;
}

QLabel* MakeHeading(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* heading = new QLabel(caption, parent);
    heading->setObjectName(QLatin1String(name));
    heading->setGeometry(geometry);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

namespace {

// How far the classic styles keep a field's text room from the field's edge.
constexpr int kClassicFrame = 2;

} // namespace

void GiveTextTheClassicRoom(QLineEdit* edit)
{
    // Polished first: styles set their padding when they polish a field.
    edit->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    const QStyle* style = edit->style();
    option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int left = contents.left() - option.rect.left();
    const int right = option.rect.right() - contents.right();
    // A negative margin gives back what the style keeps beyond the classic
    // frame; a style that keeps less keeps its own.
    edit->setTextMargins(std::min(0, kClassicFrame - left), 0, std::min(0, kClassicFrame - right), 0);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    GiveTextTheClassicRoom(edit);
    return edit;
}

void FitCaption(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                            : QStyle::SE_CheckBoxContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int missing = button->fontMetrics().horizontalAdvance(button->text()) - room;
    if (missing > 0)
        button->resize(button->width() + missing, button->height());
}

QLineEdit* MakeResultEdit(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
{
    QLineEdit* edit = MakeEdit(parent, name, geometry);
    edit->setReadOnly(true);
    SetBackground(edit, colour);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QFont ProgramFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    return font;
}

void SetUpForm(QWidget* form, const char* name, const QString& caption, int width, int height)
{
    form->setObjectName(QLatin1String(name));
    form->setWindowTitle(caption);
    QIcon icon;
    for (int size : {16, 32}) {
        const QString file = QStringLiteral(":/calculators/%1-%2.png").arg(QLatin1String(name)).arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull())
        form->setWindowIcon(icon);
    form->setFixedSize(width, height);
    form->setFont(ProgramFont());
}

} // namespace kestrane
