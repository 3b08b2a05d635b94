// The pictures of the desktop's notices: a cream card with an icon that tells, without words, what was asked for.
#pragma once

#include "engine/io/image.h"

namespace marevo {

/// What the player asked for that a desktop answers only with a notice.
enum class NoticeKind { Message, EMail, Share, Rating, MoreGames, Parents };

/// Painted with the house brush (fill, shade to the lower right, coloured outline, white gleam), premultiplied.
Image paintNotice(NoticeKind kind);

inline constexpr int kNoticeWidth = 300;
inline constexpr int kNoticeHeight = 200;

}  // namespace marevo
