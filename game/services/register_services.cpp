#include "game/services/register_services.h"

#include "game/core/state/room_table.h"
#include "game/services/ab_tests/ab_tests.h"
#include "game/services/ads/ad_layer.h"
#include "game/services/ads_object.h"
#include "game/services/analytics/hub_reports.h"
#include "game/services/analytics_object.h"
#include "game/services/cheat/cheat_menu.h"
#include "game/services/dev_aids/dev_aids.h"
#include "game/services/package_controller.h"
#include "game/services/promo/obj_zoppa_controller.h"
#include "game/services/promo/obj_zoppa_obj.h"
#include "game/services/promo/obj_zoppa_static.h"
#include "game/services/self_test.h"

namespace wy::game {

void register_services(GameSetup& setup) {
    register_objects<obj_QIB_andr, obj_QIB, obj_mediation, obj_ad_layer, obj_analytics, obj_ab_test,
                     obj_ab_test_menu, obj_ab_test_new_year>();
    register_objects<obj_Zoppa_controller, obj_zoppa_obj, obj_zoppa_static>();
    register_dev_aids();
    register_cheat_menu(setup);
    setup.hooks().self_test = &s_test;
    setup.hooks().ads_load = &load;
    setup.hooks().level_complete = &ga_level_complete;
    setup.hooks().show_interstitial = &request_interstitial;
    setup.hooks().report_progress = &ga_set_progress;
    setup.hooks().banner_area = &banner_area;
    // The analytics hub is placed first and stays (it is persistent): its events run before
    // those of the start room's controller and of the package controller.
    setup.place(rm_start, object_of<obj_analytics>(), 0, 0);
}

}  // namespace wy::game
