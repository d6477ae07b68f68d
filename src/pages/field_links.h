// Where the arrow keys lead from each field. A walk passes over whatever cannot be selected.
#pragma once

#include "pages/field_records.h"

namespace confr350 {

// The members are references because a copy of a scrinfo has the same contents but is not the
// field that a page shows. Rows are filled by position and all members have the same type, so two
// swapped links still compile. Links need not be mutual: down from tnum leads to recipe_type,
// while up from recipe_type leads to pcode. A new field thus needs its own row and also a place in
// the rows around it.
struct field_links {
  // The field this row belongs to. A field that comes first in `alternates` has no row here; its
  // partner carries the links.
  const scrinfo& field;
  // From the top of a page's own fields this leads to comments, as it does from range. Up from
  // pcode, zcode or tnum leads to zcode_up, which stands for the last field, so a walk goes round.
  const scrinfo& up;
  // The last fields of a page lead down to pcode, as tunetype and zone_address do, which closes
  // the round through the header.
  const scrinfo& down;
  const scrinfo& left;
  // Where a field cannot be selected, the walk goes on with the same key from that field's own
  // links. Right from range meets limit_action, then its partner ctrl_action, then range_max, and
  // stops at the first that can be selected.
  const scrinfo& right;
};

// Two fields of which a page shows one at most. Every key leads from the first to its partner.
struct alternate_field {
  // A link to the pair normally names this one, so that the walk tries it first and its partner
  // next; a link straight to the partner passes it by. A key pressed here also goes on through the
  // partner's row: right from reset leads to latime, which is absent under PID control, and on to
  // mttime.
  const scrinfo& field;
  // Its links serve for both, so it needs a row in `neighbours`, or a line of its own in
  // `alternates` that leads on to one. A chain that came back to its start would give the walk no
  // way out.
  const scrinfo& partner;
};

// The portals stand nowhere. They lead from the header to the last and to the first field of the page.
inline constexpr scrinfo zcode_up_scrinfo = caption_at(0, 0, 0);
// Both portals hold the same values, so only the address tells this one from zcode_up; being
// inline, it has one address in the whole program. Down and right from comments lead here, since
// the first field differs from page to page and a link can name just one record. Its editor is
// null, so it must be turned into a real field before an editor is called.
inline constexpr scrinfo comments_down_scrinfo = caption_at(0, 0, 0);

// clang-format off
// field, up, down, left, right
inline constexpr field_links neighbours[] = {
    // The header, on every page.
    {pcode_scrinfo,       zcode_up_scrinfo,    recipe_type_scrinfo,   zcode_up_scrinfo,    zcode_scrinfo},
    {zcode_scrinfo,       zcode_up_scrinfo,    recipe_type_scrinfo,   pcode_scrinfo,       tnum_scrinfo},
    {tnum_scrinfo,        zcode_up_scrinfo,    recipe_type_scrinfo,   zcode_scrinfo,       recipe_type_scrinfo},
    {recipe_type_scrinfo, pcode_scrinfo,       comments_scrinfo,      tnum_scrinfo,        recipe_name_scrinfo},
    {recipe_name_scrinfo, tnum_scrinfo,        comments_scrinfo,      recipe_type_scrinfo, comments_scrinfo},
    {comments_scrinfo,    recipe_type_scrinfo, comments_down_scrinfo, recipe_name_scrinfo, comments_down_scrinfo},

    // Input, outputs and option board.
    {range_scrinfo,        comments_scrinfo,     limit_action_scrinfo, comments_scrinfo,     limit_action_scrinfo},
    {ctrl_action_scrinfo,  range_scrinfo,        pntpos_scrinfo,       range_scrinfo,        range_max_scrinfo},
    {range_max_scrinfo,    comments_scrinfo,     range_min_scrinfo,    limit_action_scrinfo, pntpos_scrinfo},
    {range_min_scrinfo,    range_max_scrinfo,    op2use_scrinfo,       pntpos_scrinfo,       op1type_scrinfo},
    {hbty_scrinfo,         limit_action_scrinfo, op1type_scrinfo,      range_max_scrinfo,    hbst_scrinfo},
    {hbst_scrinfo,         limit_action_scrinfo, op1type_scrinfo,      hbty_scrinfo,         range_min_scrinfo},
    {op1type_scrinfo,      pntpos_scrinfo,       op2type_scrinfo,      range_min_scrinfo,    op1use_scrinfo},
    {op1use_scrinfo,       range_min_scrinfo,    op2use_scrinfo,       op1type_scrinfo,      op2type_scrinfo},
    {op2type_scrinfo,      op1type_scrinfo,      op3type_scrinfo,      op1use_scrinfo,       op2use_scrinfo},
    {op2use_scrinfo,       op1use_scrinfo,       op3use_scrinfo,       op2type_scrinfo,      op3type_scrinfo},
    {op3type_scrinfo,      op2type_scrinfo,      hw_option_scrinfo,    op2use_scrinfo,       op3use_scrinfo},
    {op3use_scrinfo,       op2use_scrinfo,       op4use_scrinfo,       op3type_scrinfo,      op4use_scrinfo},
    {op4use_scrinfo,       op3use_scrinfo,       protocol_scrinfo,     op3use_scrinfo,       hw_option_scrinfo},
    {hw_option_scrinfo,    op3type_scrinfo,      baud_rate_scrinfo,    op4use_scrinfo,       protocol_scrinfo},
    {protocol_scrinfo,     op4use_scrinfo,       zone_address_scrinfo, hw_option_scrinfo,    baud_rate_scrinfo},
    {baud_rate_scrinfo,    hw_option_scrinfo,    pcode_scrinfo,        protocol_scrinfo,     zone_address_scrinfo},
    {zone_address_scrinfo, protocol_scrinfo,     pcode_scrinfo,        baud_rate_scrinfo,    pcode_scrinfo},

    // Alarms and setpoints.
    {alm1type_scrinfo,         comments_scrinfo, alm2type_scrinfo,    comments_scrinfo, alm1val_scrinfo},
    {alm1val_scrinfo,          comments_scrinfo, alm2val_scrinfo,     alm1type_scrinfo, alm1hyst_scrinfo},
    {alm1hyst_scrinfo,         comments_scrinfo, alm2hyst_scrinfo,    alm1val_scrinfo,  alm2type_scrinfo},
    {alm2type_scrinfo,         alm1type_scrinfo, alm3type_scrinfo,    alm1hyst_scrinfo, alm2val_scrinfo},
    {alm2val_scrinfo,          alm1val_scrinfo,  alm3val_scrinfo,     alm2type_scrinfo, alm2hyst_scrinfo},
    {alm2hyst_scrinfo,         alm1hyst_scrinfo, alm3hyst_scrinfo,    alm2val_scrinfo,  alm3type_scrinfo},
    {alm3type_scrinfo,         alm2type_scrinfo, almi_scrinfo,        alm2val_scrinfo,  alm3val_scrinfo},
    {alm3val_scrinfo,          alm2val_scrinfo,  almi_scrinfo,        alm3type_scrinfo, alm3hyst_scrinfo},
    {alm3hyst_scrinfo,         alm2hyst_scrinfo, laen_scrinfo,        alm3val_scrinfo,  almi_scrinfo},
    {almi_scrinfo,             alm3type_scrinfo, sp_scrinfo,          alm3hyst_scrinfo, laen_scrinfo},
    {laen_scrinfo,             alm2hyst_scrinfo, sp_scrinfo,          almi_scrinfo,     sp_scrinfo},
    {sp1_scrinfo,              almi_scrinfo,     sp2_scrinfo,         laen_scrinfo,     spmax_scrinfo},
    {sp2_scrinfo,              sp_scrinfo,       rpen_scrinfo,        spmax_scrinfo,    spmin_scrinfo},
    {spmax_scrinfo,            laen_scrinfo,     spmin_scrinfo,       sp_scrinfo,       sp2_scrinfo},
    {spmin_scrinfo,            spmax_scrinfo,    spramp_scrinfo,      sp2_scrinfo,      rpen_scrinfo},
    {display_enable_scrinfo,   sp2_scrinfo,      sp_strategy_scrinfo, spmin_scrinfo,    spramp_scrinfo},
    {spramp_scrinfo,           spmin_scrinfo,    sp_strategy_scrinfo, rpen_scrinfo,     sp_strategy_scrinfo},
    {display_strategy_scrinfo, rpen_scrinfo,     pcode_scrinfo,       spramp_scrinfo,   pcode_scrinfo},

    // Set-up and tuning.
    {pvoffset_scrinfo,       comments_scrinfo, op1max_scrinfo,    comments_scrinfo,  pvfilter_scrinfo},
    {pvfilterT460_scrinfo,   comments_scrinfo, rec_max_scrinfo,   pvoffset_scrinfo,  op1max_scrinfo},
    {op1max_scrinfo,         pvoffset_scrinfo, op1ct_scrinfo,     pvfilter_scrinfo,  rec_max_scrinfo},
    {rec_max_scrinfo,        pvfilter_scrinfo, rec_min_scrinfo,   op1max_scrinfo,    op1ct_scrinfo},
    {rec_min_scrinfo,        rec_max_scrinfo,  reset_scrinfo,     op1ct_scrinfo,     op2ct_scrinfo},
    {op1ct_scrinfo,          op1max_scrinfo,   op2ct_scrinfo,     rec_max_scrinfo,   rec_min_scrinfo},
    {op2ct_scrinfo,          op1ct_scrinfo,    pb_scrinfo,        rec_min_scrinfo,   pb_scrinfo},
    {pb1_scrinfo,            op2ct_scrinfo,    pb2_scrinfo,       op2ct_scrinfo,     reset_scrinfo},
    {pb2_scrinfo,            pb_scrinfo,       tunetype_scrinfo,  mttime_scrinfo,    rate_scrinfo},
    {latime_scrinfo,         op2ct_scrinfo,    rate_scrinfo,      pb_scrinfo,        mttime_scrinfo},
    {rate_scrinfo,           reset_scrinfo,    manreset_scrinfo,  pb2_scrinfo,       minontime_scrinfo},
    {manreset_scrinfo,       rate_scrinfo,     tunetype_scrinfo,  minontime_scrinfo, tunetype_scrinfo},
    {overlap_scrinfo,        pvfilter_scrinfo, minontime_scrinfo, reset_scrinfo,     pb2_scrinfo},
    {hysteresisT460_scrinfo, mttime_scrinfo,   manreset_scrinfo,  rate_scrinfo,      manreset_scrinfo},
    {tunetype_scrinfo,       pb2_scrinfo,      pcode_scrinfo,     manreset_scrinfo,  pcode_scrinfo},

    // Operator, remote setpoint, heater break and soft start.
    {maen_scrinfo,       comments_scrinfo,   manmode_scrinfo,    comments_scrinfo,   manmode_scrinfo},
    {manmode_scrinfo,    maen_scrinfo,       manpower_scrinfo,   maen_scrinfo,       manpower_scrinfo},
    {manpower_scrinfo,   manmode_scrinfo,    pcode_scrinfo,      manmode_scrinfo,    pcode_scrinfo},
    {rsp_range_scrinfo,  comments_scrinfo,   rsp_max_scrinfo,    comments_scrinfo,   rsp_max_scrinfo},
    {rsp_max_scrinfo,    rsp_range_scrinfo,  rsp_min_scrinfo,    rsp_range_scrinfo,  rsp_min_scrinfo},
    {rsp_min_scrinfo,    rsp_max_scrinfo,    rsp_offset_scrinfo, rsp_max_scrinfo,    rsp_offset_scrinfo},
    {rsp_offset_scrinfo, rsp_min_scrinfo,    pcode_scrinfo,      rsp_min_scrinfo,    pcode_scrinfo},
    {hb_rmax_scrinfo,    comments_scrinfo,   hb_sc_scrinfo,      comments_scrinfo,   hb_nominal_scrinfo},
    {hb_nominal_scrinfo, comments_scrinfo,   hb_high_scrinfo,    hb_rmax_scrinfo,    hb_sc_scrinfo},
    {hb_sc_scrinfo,      hb_rmax_scrinfo,    ss_sp_scrinfo,      hb_nominal_scrinfo, hb_high_scrinfo},
    {hb_high_scrinfo,    hb_nominal_scrinfo, hb_low_scrinfo,     hb_sc_scrinfo,      hb_low_scrinfo},
    {hb_low_scrinfo,     hb_high_scrinfo,    ss_sp_scrinfo,      hb_high_scrinfo,    ss_sp_scrinfo},
    {ss_sp_scrinfo,      hb_sc_scrinfo,      ss_time_scrinfo,    hb_low_scrinfo,     ss_time_scrinfo},
    {ss_time_scrinfo,    ss_sp_scrinfo,      am_key_scrinfo,     ss_sp_scrinfo,      am_key_scrinfo},
    {am_key_scrinfo,     ss_time_scrinfo,    manmodeK9_scrinfo,  ss_time_scrinfo,    manmodeK9_scrinfo},
    {manmodeK9_scrinfo,  am_key_scrinfo,     manpowerK9_scrinfo, am_key_scrinfo,     manpowerK9_scrinfo},
    {manpowerK9_scrinfo, manmodeK9_scrinfo,  pcode_scrinfo,      manmodeK9_scrinfo,  pcode_scrinfo},
};

// The first of each pair has no row in `neighbours`. Its partner has one, except hysteresis, which
// leads on to hysteresisT460. Right from rate thus tries minontime, then hysteresis, then
// hysteresisT460, and goes on to manreset. Partners need not stand in the same place: pvfilter has
// its label in column 40, pvfilterT460 in column 9. The editors keep a pair apart: do_reset is
// absent without pid_mode(), and do_loop_alarm_time is absent with it.
inline constexpr alternate_field alternates[] = {
    {limit_action_scrinfo, ctrl_action_scrinfo},
    {pntpos_scrinfo,       hbty_scrinfo},
    {sp_scrinfo,           sp1_scrinfo},
    {rpen_scrinfo,         display_enable_scrinfo},
    {sp_strategy_scrinfo,  display_strategy_scrinfo},
    {pvfilter_scrinfo,     pvfilterT460_scrinfo},
    {pb_scrinfo,           pb1_scrinfo},
    {reset_scrinfo,        latime_scrinfo},
    {mttime_scrinfo,       overlap_scrinfo},
    {minontime_scrinfo,    hysteresis_scrinfo},
    {hysteresis_scrinfo,   hysteresisT460_scrinfo},
};
// clang-format on

}  // namespace confr350
