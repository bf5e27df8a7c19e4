/*
 * Finds line edits by object name through one lookup that the bulk reader and writer share, so a
 * single unknown name aborts the whole run.
 */
#include "tests/support/fields.h"

#include <QApplication>
#include <QTest>

namespace kestrane::testing {

QLineEdit* Field(const QWidget& form, const QString& name)
{
    auto* field = form.findChild<QLineEdit*>(name);
    // A misspelt name in a test must not pass as an empty field.
    if (!field)
        qFatal("no field named %s in %s", qPrintable(name), qPrintable(form.objectName()));
    return field;
}

QStringList Texts(const QWidget& form, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << Field(form, name)->text();
    return texts;
}

void SetTexts(const QWidget& form, const QStringList& names, const QStringList& texts)
{
    // value(i) gives an empty string past the end, where texts[i] would be out of range.
    for (int i = 0; i < names.size(); ++i)
        Field(form, names[i])->setText(texts.value(i));
}

bool ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation arrives through the event loop, so it has to be waited for.
    return QTest::qWaitForWindowActive(&window);
}

} // namespace kestrane::testing
