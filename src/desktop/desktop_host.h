// The host of the desktop program: the device services that a desktop can give, without a Java layer.
#pragma once

#include "desktop/notice_picture.h"
#include "framework/bridge/gx_host.h"

#include "engine/base/ref.h"

#include <string>

namespace marevo {

class Node;

/// Answers the game's calls on a desktop. Pictures of dishes stay in a folder under the data folder, because saved
/// progress keeps their paths; the album is a folder under the user's pictures folder. Nothing leaves the machine
/// and no text reaches a shell: services that need a device or a network show a short notice over the running scene
/// instead, without stopping the frame loop; a message box's notice shows its text. Answers arrive on the main thread
/// at the start of the next step.
class DesktopHost final : public GXHost {
public:
    struct Folders {
        std::string data;      // progress and the pictures of dishes
        std::string pictures;  // the folder that the album goes in
    };
    /// `$XDG_DATA_HOME/marevo` and `$XDG_PICTURES_DIR` (or ~/.local/share/marevo and ~/Pictures); both under
    /// `dataOption` when it is not empty.
    static Folders defaultFolders(const std::string& dataOption);

    explicit DesktopHost(Folders folders);

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int value, const std::string& text) override;
    std::optional<std::string> actionRetString(int action, const std::string& text) override;

    /// Both end in "/" and are made when first asked for.
    std::string temporaryFolder() const;
    std::string albumFolder() const;
    /// The game's title picture over the whole window, until the game says that its first scene is up.
    void showTitle();
    Node* getTitle() const { return _title.get(); }
    static constexpr const char* kTitleFile = "title.png";

    /// The notice on the screen now, if any.
    Node* getNotice() const { return _notice.get(); }

    static constexpr float kNoticeSeconds = 3;

private:
    /// A message box's notice carries its text.
    void showNotice(NoticeKind kind, const std::string& text);
    void addToAlbum(const std::string& path) const;

    Folders _folders;
    WeakRef<Node> _notice;
    WeakRef<Node> _title;
};

}  // namespace marevo
