// The families' defaults, and the cascades that derive anew whatever depends on a field that was changed.
#pragma once

#include "model/config_record.h"
#include "settings/language.h"

namespace confr350 {

inline constexpr phrase default_cfg_recipe{"recipe.cfg"};
inline constexpr phrase default_comments{"None", "Aucun", "ohne"};

// Makes the recipe a new one of that family.
void load_family_defaults(product_family family);

// The recipe's type, name and comment.
void default_header();

// The speed, zone and protocol of a newly fitted board.
void default_comms();

// The whole parameter part, and the scale of a DC range.
void default_setup();

void default_terms();
void default_scale_block();
void default_recorder();
void default_alm1();
void default_alm2();
void default_alm3();

// The heater-break alarms, for the way in which they are set.
void default_heater_alarms(int setting);
void default_heater_currents(int setting);

}  // namespace confr350
