// The player survey: asks once for the player's gender or age and reports the answer as an analytics event.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <functional>

namespace marevo {

class GXLayerJson;
class KPModalDialog;

/// 1 gender, 2 age in the girls' layout, 3 age in the kids' layout.
enum KPSurveyType { kKPSurveyGender = 1, kKPSurveyAgeGirls = 2, kKPSurveyAgeKids = 3 };

/// A modal dialog over a layout file. Each survey is asked at most once per installation: its answer is remembered
/// in the settings, and the two age layouts share one flag.
class KPPlayerSurvey : public GXLayer {
public:
    using Done = std::function<void()>;

    /// When the survey was answered already, `done` runs at once and nothing is shown.
    static void showGenderDialog(Done done, Node* parent, int z);
    static void showAgeDialogGirls(Done done, Node* parent, int z);
    static void showAgeDialogKids(Done done, Node* parent, int z);
    /// Adds the survey to `parent` (the running scene when null) and shows it; nothing for an unknown type.
    static void showDialog(int type, Done done, Node* parent, int z);

    static KPPlayerSurvey* create(int type, Done done);
    bool init(int type, Done done);

    void show();
    /// The closing sound, the dialog closed, then `done`.
    void closeMe();

    GXLayerJson* getLayout() const { return _layout; }
    KPModalDialog* getDialog() const { return _dialog; }

private:
    void setUpGender();
    void setUpAge();
    void onGenderClick(Node* node);
    void onAgeClick(Node* node);

    int _type = 0;
    Done _done;
    GXLayerJson* _layout = nullptr;    // inside the dialog
    KPModalDialog* _dialog = nullptr;  // a child
};

}  // namespace marevo
