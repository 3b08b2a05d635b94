// The pictures of the desktop's notices: a cream card with an icon that tells, without words, what was asked for.
#pragma once

#include "engine/base/geometry.h"
#include "engine/io/image.h"

namespace marevo {

/// What the player asked for that a desktop answers only with a notice.
enum class NoticeKind { Message, EMail, Share, Rating, MoreGames, Parents };

/// The card without a text.
inline constexpr int kNoticeWidth = 300;
inline constexpr int kNoticeHeight = 200;
/// Between a text and the card's sides.
inline constexpr int kNoticeTextMargin = 40;

/// Painted with the house brush (fill, shade to the lower right, coloured outline, white gleam), premultiplied. The
/// card grows to leave room of `below` under the icon for a text.
Image paintNotice(NoticeKind kind, Size below = Size());

}  // namespace marevo
