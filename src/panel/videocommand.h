#pragma once

#include "video/videoexport.h"
#include "video/videorequest.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class QAction;
class QProgressDialog;

namespace panel {

class TForm1;

// What the window shows now, as a video's scene: the launch, the kept flights,
// the comparison flights and the drawing options, copied.
video::VideoScene videoSceneOf(TForm1& form);

// The window's language's message for a request that cannot be written.
QString videoProblemText(video::VideoProblem problem);

// "Fájl" → "Animáció mentése…": asks for a name, a frame rate, a playback speed
// and a size, then draws and encodes the flight on a thread of its own while a
// progress bar with "Mégse" shows how far it is; the window goes on meanwhile.
class VideoCommand : public QObject {
    Q_OBJECT

  public:
    explicit VideoCommand(TForm1* form);
    ~VideoCommand() override;

    QAction* animaciomentes = nullptr;

    // What the user chose: the file's name and the request (its container is
    // set from the name later).
    struct Choice {
        QString path;
        video::VideoRequest request;
    };
    // Seam for the dialogs; nothing when the user cancels.
    std::function<std::optional<Choice>(QSize pictureSize)> ask;

    void animaciomentesClick();
    bool running() const { return worker_.joinable(); }
    // Stops a running export ("Mégse"); the worker leaves no file.
    void cancel();

    QProgressDialog* progress() const { return progress_; }
    // The speed the dialog offers first: the window's playback speed.
    double defaultSpeed() const;

  Q_SIGNALS:
    void finished(video::ExportStatus status);

  private:
    void start(const QString& path, const video::VideoRequest& request);
    void done(const video::ExportResult& result, const QString& path);
    std::optional<Choice> askWithDialogs(QSize pictureSize);

    TForm1* form_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    QProgressDialog* progress_ = nullptr;
};

} // namespace panel
