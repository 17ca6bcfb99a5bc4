#pragma once
// Builders of the controls of the main window's pages. Every control carries
// the name it has in the window's form as its object name, which is how the
// rest of the program and the tests find it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

#include "lookups/Sex.h"

namespace velorin::ui {

QLabel* MakeLabel(const char* name, const QString& caption);
// An edit box wide enough for `characters` characters of the widest kind it
// will hold, in whatever font is in use.
QLineEdit* MakeEdit(const char* name, const QString& text, int characters);
QComboBox* MakeCombo(const char* name, const QStringList& items, const QString& current);
QCheckBox* MakeCheckBox(const char* name, const QString& caption, bool checked);
QPushButton* MakeButton(const char* name, const QString& caption);
// A spin box for whole numbers from `lowest` to `highest`.
QSpinBox* MakeSpinBox(const char* name, int lowest, int highest, int value);
// The whole number a combo box of numbers shows.
int NumberIn(const QComboBox* box);
// The sex a combo box of 男 and 女 shows.
Sex SexIn(const QComboBox* box);

// Marks a box whose input was refused and puts the focus into it; the mark
// goes when the box is edited. Whether a box is marked is its property
// kWrongInputProperty.
inline constexpr const char* kWrongInputProperty = "wrongInput";
void MarkWrongInput(QWidget* box);

}  // namespace velorin::ui
