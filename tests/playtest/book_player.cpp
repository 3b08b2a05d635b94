// The tour's stops at the recipe book and the camera, in the kitchen: the book opens from its button, a dish's
// picture opens the dish's page, whose scroll is tapped open the first time; a tap beside the paper closes the page
// and then the book. The camera photographs the kitchen, and the photograph is kept in the album.
#include "tour.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "session.h"

#include <algorithm>

namespace marevo::playtest::tour {
namespace {

constexpr const char* kBookButton = "KPBook";
constexpr const char* kBookBackdrop = "bookBG";
constexpr const char* kBookPaper = "paper";
constexpr const char* kBook = "book";
constexpr const char* kPageBackdrop = "pageBG";
constexpr const char* kPageScroll = "scroll";
constexpr const char* kPagePlace = "scroll_place";
constexpr const char* kPin = "pin";
constexpr const char* kStartButton = "gogame";
constexpr const char* kCamera = "camera";
constexpr const char* kMenu = "menu";
constexpr const char* kAlbumButton = "snapshot_album";
constexpr const char* kSnapshotClose = "snapshot_close";
constexpr float kLook = 0.25f;
// Far enough inside the screen's edge to be a plain tap on the backdrop, at a point of a grid of this many a side.
constexpr float kBesideMargin = 40;
constexpr int kBesideGrid = 7;
constexpr int kFamilies = 7;
// The host's call that adds a saved picture to the album.
constexpr int kAddToAlbumAction = 17;

struct BookVisit {
    bool pageSeen = false;    // the page stood open with its pin
    bool startShown = false;  // a start button came in on a page opened from the book
    bool pageClosed = false;
    std::string album;  // the picture that the album received
};

BookVisit& visit() {
    static BookVisit state;
    return state;
}

bool bookOpen(const Eyes& eyes) { return eyes.findWithin(kBook, kBookPaper) != nullptr; }
bool pageOpen(const Eyes& eyes) { return eyes.sees(kPageBackdrop) || eyes.findWithin(kPagePlace, kPageScroll); }

// A point on a backdrop clear of what it holds and of the buttons over it: the first of a grid over the screen
// that lies outside all of them.
std::optional<Vec2> beside(const Eyes& eyes, std::vector<const Node*> held) {
    for (const char* button : {kCamera, kMenu})
        if (const Node* node = eyes.find(button)) held.push_back(node);
    const Rect visible = Director::instance().getView()->getVisibleRect();
    const Rect inner(visible.origin.x + kBesideMargin, visible.origin.y + kBesideMargin,
                     visible.size.width - 2 * kBesideMargin, visible.size.height - 2 * kBesideMargin);
    for (int row = 0; row < kBesideGrid; ++row) {
        for (int column = 0; column < kBesideGrid; ++column) {
            const Vec2 point(inner.minX() + inner.size.width * column / (kBesideGrid - 1),
                             inner.minY() + inner.size.height * row / (kBesideGrid - 1));
            const bool free = std::none_of(held.begin(), held.end(), [&point](const Node* node) {
                return node && Eyes::onScreen(node).contains(point);
            });
            if (free) return point;
        }
    }
    return std::nullopt;
}

// The book's paper and the tabs stuck over its edge.
std::vector<const Node*> bookParts(const Eyes& eyes) {
    std::vector<const Node*> parts{eyes.findWithin(kBook, kBookPaper)};
    for (int tab = 1; tab <= kFamilies; ++tab)
        for (const char* prefix : {"tag_0", "tag2_0"})
            parts.push_back(eyes.findWithin(kBook, prefix + std::to_string(tab)));
    return parts;
}

// The first dish picture of the page shown that is not locked.
Node* openPicture(const Eyes& eyes) {
    for (int page = 1; page <= kFamilies; ++page) {
        const std::string name = "page_0" + std::to_string(page);
        if (!eyes.sees(name)) continue;
        for (int dish = 1; dish <= 5; ++dish) {
            const std::string picture = "pic_10" + std::to_string(dish);
            Node* found = eyes.findWithin(name, picture);
            const Node* lock = found ? found->getChildByName("none") : nullptr;
            if (found && !(lock && lock->isVisible())) return found;
        }
    }
    return nullptr;
}

Vec2 middleOf(const Node* node) { return Eyes::onScreen(node).center(); }

std::optional<long> openBook(Player& player) {
    if (bookOpen(player.eyes) && openPicture(player.eyes)) return std::nullopt;
    if (!player.tap(kBookButton) && !bookOpen(player.eyes)) goToKitchenStop().play(player);
    player.hand().wait(kLook);
    return static_cast<long>(player.session().gameSeconds());
}

// Opens a dish's page from the book, looks at it open, and closes the page and then the book.
std::optional<long> readPage(Player& player) {
    BookVisit& state = visit();
    Eyes& eyes = player.eyes;
    if (!state.pageSeen) {
        if (eyes.sees(kPin)) {
            state.pageSeen = true;
            state.startShown = eyes.sees(kStartButton);
        } else if (pageOpen(eyes)) {
            // Closed under its flower the first time: the scroll is tapped open.
            if (eyes.sees("hintTap")) {
                if (Node* scroll = eyes.findWithin(kPagePlace, kPageScroll)) player.hand().tap(middleOf(scroll));
            }
        } else if (Node* picture = bookOpen(eyes) ? openPicture(eyes) : nullptr) {
            // A newly unlocked dish first loses its cap; the next touch opens its page.
            const Node* polaroid = picture->getChildByName("polaroid");
            player.hand().tap(middleOf(polaroid ? polaroid : picture));
        } else {
            return openBook(player).value_or(0);
        }
    } else if (pageOpen(eyes)) {
        if (std::optional<Vec2> free = beside(eyes, {eyes.findWithin(kPagePlace, kPageScroll)}))
            player.hand().tap(*free);
    } else if (bookOpen(eyes)) {
        state.pageClosed = true;
        if (std::optional<Vec2> free = beside(eyes, bookParts(eyes))) player.hand().tap(*free);
    } else {
        // The page and the book are shut: a toddler's back key or tap may have closed both at once.
        state.pageClosed = true;
        return std::nullopt;
    }
    player.hand().wait(kLook);
    return (state.pageSeen ? 1 : 0) + (state.pageClosed ? 1 : 0);
}

// The camera is the menu's or stands on its own; its panel keeps the picture in the album and is closed.
std::optional<long> takeSnapshot(Player& player) {
    BookVisit& state = visit();
    Eyes& eyes = player.eyes;
    if (state.album.empty()) {
        const std::vector<RecordingHost::Call> kept = player.session().host().callsOf(kAddToAlbumAction);
        if (!kept.empty()) state.album = kept.back().text;
    }
    if (eyes.sees(kSnapshotClose)) {
        player.tap(state.album.empty() ? kAlbumButton : kSnapshotClose);
    } else if (!state.album.empty()) {
        return std::nullopt;
    } else if (!player.tap(kCamera)) {
        player.tap(kMenu);
    }
    player.hand().wait(kLook);
    return static_cast<long>(player.session().gameSeconds()) + (state.album.empty() ? 0 : 1000);
}

}  // namespace

const std::vector<Stop>& bookStops() {
    visit() = BookVisit{};
    static const std::vector<Stop> kStops{{"book", openBook}, {"page", readPage}};
    return kStops;
}

const Stop& snapshotStop() {
    static const Stop kStop{"snapshot", takeSnapshot};
    return kStop;
}

BookFindings bookFindings() {
    const BookVisit& state = visit();
    return {state.pageSeen && state.pageClosed, state.startShown, state.album};
}

}  // namespace marevo::playtest::tour
