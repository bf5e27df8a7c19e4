#pragma once
// Warnings and the application error box. Both go through one seam so that
// tests see what the user would see without real modal boxes.

#include <QString>

#include <string>

namespace kestrane {

class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // A warning box: caption "Warning", the message with '\r' starting a new line.
    virtual void warning(const QString& message) = 0;
    // The application error box: caption the application title, text already
    // carrying its full stop.
    virtual void error(const QString& text) = 0;
    // The warning beep of a key or a pasted text that a field refuses.
    virtual void beep() = 0;
};

// Installs a seam and gives back the one it replaces; nullptr restores the real boxes.
MessageSeam* SetMessageSeam(MessageSeam* seam);

// Shows a modal warning and returns when the user has closed it.
void ShowWarning(const QString& message);
void ShowWarning(const std::string& message);

// Shows an error that no handler caught, in the application error box.
void ShowApplicationError(const std::string& message);

// Sounds the warning beep (QApplication::beep) for what a field refuses.
void Beep();

} // namespace kestrane
