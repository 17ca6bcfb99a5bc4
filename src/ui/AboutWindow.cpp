/*
 * Builds the About dialog: one rich-text label filled from kAboutText and a Close button that
 * accepts the dialog. The caller owns the returned window.
 */
#include "ui/AboutWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/FormControls.h"

namespace velorin::ui {

namespace {

// The licences of the program and of the data its tables are drawn from;
// the installed copyright file holds their full texts.
constexpr const char* kAboutText =
    "<p><b>Velorin 宝宝取名与姓名评测</b>　版本 %1</p>"
    "<p>评分依据姓名数理与古典诗文，仅供参考，并非预测。</p>"
    "<p><b>许可</b>：MIT 许可证。程序与其中的字义、名字词表、判词和帮助，由 Velorin 开发者编写。</p>"
    "<p><b>数据来源</b></p>"
    "<ul>"
    "<li>笔画、读音与通用规范汉字级别：Unicode 汉字数据库 Unihan（Unicode License v3）</li>"
    "<li>繁体字形：OpenCC 简繁转换字典（Apache License 2.0）</li>"
    "<li>名字出处：chinese-poetry 古诗词库（MIT 许可证）</li>"
    "</ul>"
    "<p>拼音库 pinyin-pro 与农历库 lunar-javascript（均为 MIT 许可证）只用来核对读音表和历法，程序中不含它们的数据。</p>"
    "<p>各项许可的全文见 /usr/share/doc/velorin/copyright。</p>"
    "<p><b>收藏</b>存在：%2<br><b>设置</b>存在：%3</p>";

}  // namespace

std::unique_ptr<QDialog> CreateAboutWindow(QWidget* parent, const QString& favouritesPath,
                                           const QString& settingsPath) {
    auto window = std::make_unique<QDialog>(parent);
    window->setObjectName(QStringLiteral("AboutWindow"));
    window->setWindowTitle(QStringLiteral("关于 Velorin"));

    // Created with empty text, because the text depends on the paths and is set below.
    auto* about = MakeLabel("标签_关于", {});
    about->setTextFormat(Qt::RichText);
    about->setWordWrap(true);
    // Selectable, so the shown paths can be copied.
    about->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // %1 is the build's VELORIN_VERSION. The paths use native separators and are HTML-escaped
    // because the label reads rich text, so a path with & or < shows as typed.
    about->setText(QString::fromUtf8(kAboutText)
                       .arg(QStringLiteral(VELORIN_VERSION), QDir::toNativeSeparators(favouritesPath).toHtmlEscaped(),
                            QDir::toNativeSeparators(settingsPath).toHtmlEscaped()));
    // Has no parent until the layout adds it, and the layout then reparents it to the window.
    auto* buttons = new QDialogButtonBox;
    // AcceptRole makes a click emit accepted, which the connection below turns into accept.
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("按钮_关闭"));
    // The default button, so Enter closes the window.
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, window.get(), &QDialog::accept);

    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(about);
    layout->addWidget(buttons);
    window->setMinimumWidth(460);
    return window;
}

}  // namespace velorin::ui
