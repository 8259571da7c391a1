#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QDialogButtonBox;
class QLineEdit;

namespace Mivel {

// Asks for a time of the service day to go to: one field that takes "H:MM"
// or "H:MM:SS", hours 0 to 47, as a timetable's times run past midnight
// (a time edit stops at 23:59). OK works only on a time it takes.
class TTimeDialog : public QDialog {
    Q_OBJECT

public:
    // Opens filled with `now`, seconds from 00:00:00.
    TTimeDialog(std::int32_t now, QWidget* parent);

    // The time typed, in seconds; none while it is no time.
    std::optional<std::int32_t> Chosen() const;

    QLineEdit* const Field;

private:
    QDialogButtonBox* const Buttons;
};

}  // namespace Mivel
