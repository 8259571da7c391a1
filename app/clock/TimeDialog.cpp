/*
 * Lets the user type a time and keeps the OK button in step with it. The validator holds back
 * wrong characters, and each change of the text asks Chosen, which parses the whole, whether OK
 * may be pressed.
 */
#include "app/clock/TimeDialog.h"

#include "app/clock/ClockText.h"
#include "line/ClockTime.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace Mivel {

TTimeDialog::TTimeDialog(std::int32_t now, QWidget* parent)
    : QDialog(parent), Field(new QLineEdit(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName("TimeDialog");
    setWindowTitle(tr("Go to a time"));
    // Typing is held to digits and colons in place; whether the whole is a
    // time is ParseTimeOfDay's to say.
    Field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-4]?[0-9]:[0-5][0-9](:[0-5][0-9])?")), Field));
    // Filled before textChanged is connected below, so OK keeps its initial state until the text
    // is edited.
    Field->setText(QString::fromStdString(ClockTimeText(now)));
    Field->selectAll();
    Field->setAccessibleName(tr("Time"));
    Field->setToolTip(tr("Hours 0 to 47: after midnight, the day's last trains run on at 24:00 and beyond"));
    auto* caption = new QLabel(tr("&Time (H:MM or H:MM:SS):"), this);
    // Makes the caption's mnemonic, the letter after the ampersand, move the focus to the field.
    caption->setBuddy(Field);
    auto* layout = new QFormLayout(this);
    layout->addRow(caption, Field);
    layout->addRow(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The pattern alone is not enough: 48:00 fits it but is past hour 47, so Chosen gives none and
    // OK is disabled.
    connect(Field, &QLineEdit::textChanged, this,
            [this] { Buttons->button(QDialogButtonBox::Ok)->setEnabled(Chosen().has_value()); });
}

std::optional<std::int32_t> TTimeDialog::Chosen() const
{
    return ParseTimeOfDay(Field->text());
}

}  // namespace Mivel
