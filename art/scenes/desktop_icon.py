"""The icon that a desktop shows beside the game's name: the app's own tile, square and uncropped at 256 px, as
desktop entries expect."""
from kit.picture import picture_job
from scenes.p_base import app_icon

SIDE = 256
SCALE = 1.08  # the tile, its shade and its shadow fill the square with a few pixels to spare


def jobs():
    return [picture_job("icon/marevo.png", app_icon(SCALE, SIDE), crop=False)]
