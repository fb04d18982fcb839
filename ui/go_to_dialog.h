#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
struct LoadedFile;

// Ctrl+G: a frame number, or a file offset whose frame is wanted. It stays
// open, saying why, until what is typed names a frame or it is cancelled.
class GoToDialog : public QDialog {
    Q_OBJECT
public:
    GoToDialog(const LoadedFile &file, QWidget *parent = nullptr);

    // The frame chosen, once accepted.
    std::optional<std::size_t> frame() const { return frame_; }
    // The file offset asked for, when the frame was found by one.
    std::optional<std::uint64_t> offset() const { return offset_; }
    QLineEdit *field() const { return field_; }
    QRadioButton *offsetChoice() const { return byOffset_; }
    QLabel *problem() const { return problem_; }

public slots:
    void accept() override;

private:
    const LoadedFile &file_;
    QLineEdit *field_;
    QRadioButton *byFrame_;
    QRadioButton *byOffset_;
    QLabel *problem_;
    std::optional<std::size_t> frame_;
    std::optional<std::uint64_t> offset_;
};
