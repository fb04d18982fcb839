#include "go_to_dialog.h"

#include "go_to.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

GoToDialog::GoToDialog(const LoadedFile &file, QWidget *parent) : QDialog(parent), file_(file)
{
    setWindowTitle(tr("Go to"));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("goToField"));
    field_->setAccessibleName(tr("Frame number or file offset"));
    byFrame_ = new QRadioButton(tr("&Frame number"), this);
    byOffset_ = new QRadioButton(tr("File &offset (decimal, or hexadecimal after 0x)"), this);
    byFrame_->setChecked(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("goToProblem"));
    problem_->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(field_);
    layout->addWidget(byFrame_);
    layout->addWidget(byOffset_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

void GoToDialog::accept()
{
    const GoToAnswer answer = goTo(field_->text(), byOffset_->isChecked(), file_);
    if (!answer.frame) {
        // Told where the keys are, and to a screen reader as it changes.
        problem_->setText(answer.problem);
        // Tall enough for the text as it wraps at this width: the dialog was
        // laid out for none, and a wrapped text would be cut at both ends.
        layout()->activate();
        if (heightForWidth(width()) > height())
            resize(width(), heightForWidth(width()));
        field_->setAccessibleDescription(answer.problem);
        field_->selectAll();
        field_->setFocus();
        return;
    }
    frame_ = answer.frame;
    offset_ = answer.offset;
    QDialog::accept();
}
