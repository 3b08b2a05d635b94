"""The developer's two buttons on every page of a development build: start this page again, and open the menu of
every page."""
from kit.brush import BERRY, CARROT
from kit.picture import picture_job
from props.ui import icon_button


def jobs():
    return [picture_job("store/button_001.png", icon_button("restart", CARROT, 90)),
            picture_job("app.png", icon_button("list", BERRY, 90))]
