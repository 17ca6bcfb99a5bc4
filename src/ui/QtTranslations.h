#pragma once
// Qt's own texts in Chinese, so that dialogs and context menus read
// 确定 / 取消 / 复制 / 全选.
class QApplication;

namespace velorin::ui {

// False when Qt's Chinese texts are not installed; the program then runs
// with Qt's English ones.
bool LoadQtTranslations(QApplication& application);

}  // namespace velorin::ui
