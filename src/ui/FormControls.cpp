#include "ui/FormControls.h"

#include "text/IntegerText.h"

namespace velorin::ui {

namespace {

template <class Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

// An edit box that asks the layout for room for a number of characters in
// its current font, so that it keeps fitting when the font changes.
class CharacterWideEdit : public QLineEdit {
public:
    CharacterWideEdit(const QString& text, int characters) : QLineEdit(text), characters_(characters) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        // A Chinese character is the widest thing typed here; the margins
        // hold the frame and the cursor.
        const int textWidth = fontMetrics().horizontalAdvance(QString(characters_, QChar(0x4E2D)));
        return {textWidth + fontMetrics().averageCharWidth() + 12, QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int characters_;
};

}  // namespace

QLabel* MakeLabel(const char* name, const QString& caption) { return Named(new QLabel(caption), name); }

QLineEdit* MakeEdit(const char* name, const QString& text, int characters) {
    return Named(new CharacterWideEdit(text, characters), name);
}

QComboBox* MakeCombo(const char* name, const QStringList& items, const QString& current) {
    auto* combo = Named(new QComboBox, name);
    combo->addItems(items);
    combo->setCurrentText(current);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QCheckBox* MakeCheckBox(const char* name, const QString& caption, bool checked) {
    auto* box = Named(new QCheckBox(caption), name);
    box->setChecked(checked);
    return box;
}

QPushButton* MakeButton(const char* name, const QString& caption) { return Named(new QPushButton(caption), name); }

QSpinBox* MakeSpinBox(const char* name, int lowest, int highest, int value) {
    auto* box = Named(new QSpinBox, name);
    box->setRange(lowest, highest);
    box->setValue(value);
    return box;
}

void MarkWrongInput(QWidget* box) {
    // A red frame that any style draws; the box's own look comes back with the first edit.
    if (!box->property(kWrongInputProperty).toBool()) {
        box->setProperty(kWrongInputProperty, true);
        box->setStyleSheet(QStringLiteral("border: 2px solid #c62828;"));
        auto unmark = [box] {
            box->setProperty(kWrongInputProperty, false);
            box->setStyleSheet({});
        };
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            QObject::connect(edit, &QLineEdit::textEdited, box, unmark, Qt::SingleShotConnection);
        } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            QObject::connect(combo, &QComboBox::currentTextChanged, box, unmark, Qt::SingleShotConnection);
        }
    }
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
}

int NumberIn(const QComboBox* box) { return text::TextToInteger(box->currentText().toStdString()); }

// The boxes offer only 男 and 女.
Sex SexIn(const QComboBox* box) { return SexOfText(box->currentText().toStdString()).value_or(Sex::Boy); }

}  // namespace velorin::ui
