#include "calculators/common/messages.h"

#include "odds/fperror.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace kestrane {
namespace {

// The real boxes, centred on the screen like every other dialog of the program.
class MessageBoxes final : public MessageSeam {
public:
    void warning(const QString& message) override
    {
        QString text = message;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        show(QMessageBox::Warning, QStringLiteral("Warning"), text);
    }

    void error(const QString& text) override
    {
        show(QMessageBox::Critical, QApplication::applicationName(), text);
    }

    void beep() override
    {
        QApplication::beep();
    }

private:
    static void show(QMessageBox::Icon icon, const QString& caption, const QString& text)
    {
        QMessageBox box(icon, caption, text, QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            box.setStyleSheet(QStringLiteral("QLabel { max-width: %1px; }")
                                  .arg(screen->availableGeometry().width() / 2));
        }
        box.exec();
    }
};

MessageBoxes realBoxes;
MessageSeam* current = &realBoxes;

} // namespace

MessageSeam* SetMessageSeam(MessageSeam* seam)
{
    MessageSeam* previous = current;
    current = seam ? seam : &realBoxes;
    return previous == &realBoxes ? nullptr : previous;
}

void ShowWarning(const QString& message)
{
    current->warning(message);
}

void ShowWarning(const std::string& message)
{
    ShowWarning(QString::fromStdString(message));
}

void ShowApplicationError(const std::string& message)
{
    current->error(QString::fromStdString(ErrorBoxText(message)));
}

void Beep()
{
    current->beep();
}

} // namespace kestrane
