#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/qt/WindowSystem.h"
#include "ports/Services.h"

class QWidget;

// The runtime services of the game core, provided with Qt.
namespace quibbix {

// Each question a message box over `parent`, placed over it where the window system needs telling.
class MessageBoxQuestions : public QuestionBox {
  public:
    MessageBoxQuestions(QWidget* parent, WindowSystem& windowSystem)
        : parent_(parent), windowSystem_(windowSystem) {}
    Answer ask(std::string_view message, std::string_view title) override;

  private:
    void keepCentredOver(QWidget* window, const QWidget* over) {
        windowSystem_.keepCentredOver(window, over);
    }

    QPointer<QWidget> parent_;
    WindowSystem& windowSystem_;
};

class ApplicationDirectory : public ProgramDirectory {
  public:
    std::string path() const override;
};

// Hands each sound on to `output` once the windows have painted what the same input changed. A
// sound costs the program, the sound server and the X server processor time while the frame is
// being drawn; a millisecond later no one hears the difference, and the frame comes sooner.
class AfterFrameAudioOutput : public QObject, public AudioOutput {
  public:
    explicit AfterFrameAudioOutput(AudioOutput& output) : output_(output) {}
    void playFile(const std::string& path) override;

  protected:
    void customEvent(QEvent* event) override;

  private:
    AudioOutput& output_;
};

}  // namespace quibbix
