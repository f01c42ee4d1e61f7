// The registries' fixed data: section names, capacities and every built-in name and row.
// Flag names are "BIT Name" pairs; list rows are written as configuration rows (a name
// alone takes the previous value plus one), so they install through CValueList::AddLine.
#include "tables/BuiltinTables.h"

// Each entry gives a section name, a capacity in bits and the names. Position ties an entry to its
// table, so entries can't be reordered freely. Section names must be lower case, because the
// configuration reader lowers the name before looking it up. Bits are written out, so gaps are
// allowed: `act` goes from 2 to 5. `affect` names bits up to 35 and so needs 64 rather than 32.
// Adjacent literals join without a separator, so every piece but the last must end in '|', or two
// names run together. Words in a name are joined by underscores.
constexpr std::array<SFlagRegistryEntry, kFlagTableCount> kFlagRegistry = {{
    {"act", 64,
     "0 Npc|1 Sentinel|2 Scavenger|5 Aggressive|6 Stayarea|7 Wimpy|8 Pet|9 Train|10 Practice|"
     "11 Immortal|12 Deadly|13 Polyself|14 Meta_aggr|15 Guardian|16 Running|17 Nowander|"
     "18 Mountable|19 Mounted|20 Scholar|21 Secretive|22 Polymorphed|23 Mobinvis|24 Noassist|"
     "30 Prototype"},
    {"affect", 64,
     "0 Blind|1 Invisible|2 Detect_evil|3 Detect_invis|4 Detect_magic|5 Detect_hidden|6 Hold|"
     "7 Sanctuary|8 Faerie_fire|9 Infrared|10 Curse|11 Flaming|12 Poison|13 Protect|"
     "14 Paralysis|15 Sneak|16 Hide|17 Sleep|18 Charm|19 Flying|20 Pass_door|21 Floating|"
     "22 Truesight|23 Detect_traps|24 Scrying|25 Fireshield|26 Shockshield|28 Iceshield|"
     "29 Possess|30 Berserk|31 Aqua_breath|32 Recurringspell|33 Contagious|34 Acidmist|"
     "35 Venomshield"},
    {"attack", 64,
     "0 Bite|1 Claws|2 Tail|3 Sting|4 Punch|5 Kick|6 Trip|7 Bash|8 Stun|9 Gouge|10 Backstab|"
     "11 Feed|12 Drain|13 Firebreath|14 Frostbreath|15 Acidbreath|16 Lightnbreath|"
     "17 Gasbreath|18 Poison|19 Nastypoison|20 Gaze|21 Blindness|22 Causeserious|"
     "23 Earthquake|24 Causecritical|25 Curse|26 Flamestrike|27 Harm|28 Fireball|"
     "29 Colorspray|30 Weaken"},
    {"defense", 64,
     "0 Parry|1 Dodge|2 Heal|3 Curelight|4 Cureserious|5 Curecritical|6 Dispelmagic|"
     "7 Dispelevil|8 Sanctuary|9 Fireshield|10 Shockshield|11 Shield|12 Bless|13 Stoneskin|"
     "14 Teleport|15 Monsum1|16 Monsum2|17 Monsum3|18 Monsum4|19 Disarm|20 Iceshield|21 Grip"},
    {"parts", 32,
     "0 Head|1 Arms|2 Legs|3 Heart|4 Brains|5 Guts|6 Hands|7 Feet|8 Fingers|9 Ear|10 Eye|"
     "11 Long_tongue|12 Eyestalks|13 Tentacles|14 Fins|15 Wings|16 Tail|17 Scales|18 Claws|"
     "19 Fangs|20 Horns|21 Tusks|22 Tailattack|23 Sharpscales|24 Beak|25 Haunches|26 Hooves|"
     "27 Paws|28 Forelegs|29 Feathers"},
    {"resist", 32,
     "0 Fire|1 Cold|2 Electricity|3 Energy|4 Blunt|5 Pierce|6 Slash|7 Acid|8 Poison|9 Drain|"
     "10 Sleep|11 Charm|12 Hold|13 Nonmagic|14 Plus1|15 Plus2|16 Plus3|17 Plus4|18 Plus5|"
     "19 Plus6|20 Magic|21 Paralysis"},
    {"language", 32,
     "0 Common|1 Elvish|2 Dwarven|3 Pixie|4 Ogre|5 Orcish|6 Trollese|7 Rodent|8 Insectoid|"
     "9 Mammal|10 Reptile|11 Dragon|12 Spiritual|13 Magical|14 Goblin|15 God|16 Ancient|"
     "17 Halfling|18 Clan|19 Gith"},
    {"object", 64,
     "0 Glow|1 Hum|2 Dark|3 Loyal|4 Evil|5 Invis|6 Magic|7 Nodrop|8 Bless|9 Antigood|"
     "10 Antievil|11 Antineutral|12 Noremove|13 Inventory|14 Antimage|15 Antithief|"
     "16 Antiwarrior|17 Anticleric|18 Organic|19 Metal|20 Donation|21 Clanobject|"
     "22 Clancorpse|23 Antivampire|24 Antidruid|25 Hidden|26 Poisoned|27 Covering|28 Deathrot|"
     "29 Burried|30 Prototype"},
    {"wear", 32,
     "0 Take|1 Finger|2 Neck|3 Body|4 Head|5 Legs|6 Feet|7 Hands|8 Arms|9 Shield|10 About|"
     "11 Waist|12 Wrist|13 Wield|14 Hold|15 Dual|16 Ears|17 Eyes|18 Missile"},
    {"room", 32,
     "0 Dark|1 Death|2 Nomob|3 Indoors|4 Lawful|5 Neutral|6 Chaotic|7 Nomagic|8 Tunnel|"
     "9 Private|10 Safe|11 Solitary|12 Petshop|13 Norecall|14 Donation|15 Nodropall|"
     "16 Silence|17 Logspeech|18 Nodrop|19 Clanstoreroom|20 Nosummon|21 Noastral|22 Teleport|"
     "23 Teleshowdesc|24 Nofloor|30 Prototype"},
    {"exit", 32,
     "0 isdoor|5 pickproof|10 nopass"},
    {"area", 32,
     "0 Nopkill"},
    {"form", 32,
     "0 Edible|1 Poison|2 Magical|3 Instant_decay|4 Other|6 Animal|7 Sentient|8 Undead|"
     "9 Construct|10 Mist|11 Intangible|12 Biped|13 Centaur|14 Insect|15 Spider|16 Crustacean|"
     "17 Worm|18 Blob|21 Mammal|22 Bird|23 Reptile|24 Snake|25 Dragon|26 Amphibian|27 Fish|"
     "28 Cold_blood"},
    {"furniture", 32,
     "0 Stand_at|1 Stand_on|2 Stand_in|3 Sit_at|4 Sit_on|5 Sit_in|6 Rest_at|7 Rest_on|"
     "8 Rest_in|9 Sleep_at|10 Sleep_on|11 Sleep_in|12 Put_at|13 Put_on|14 Put_in|15 Put_inside"},
    {"container", 32,
     "0 Closeable|1 Pickproof|2 Closed|3 Locked|4 Put_on"},
    {"weaponflags", 32,
     "0 Flaming|1 Frost|2 Vampiric|3 Sharp|4 Vorpal|5 Two_hands|6 Shocking|7 Poison"},
    {"portal", 32,
     "0 Normal_exit|1 Nocurse|2 Gowith|3 Buggy|4 Random"},
}};

// Rows here are numbered by position, so inserting or removing one shifts every later value up to
// the next explicit one. Counted from 0, `race` has gith at 10, r1 to r9 at 11 to 19 and ant at
// 20: the filler names hold their numbers. "(none)=-1" starts `wearlist` below zero, so Light is 0
// and Finger-L is 1. `affects` must keep resistant, immune and susceptible at 27 to 29, which the
// affects list display relies on. `constants` starts empty and is filled by configuration. A '|'
// must close each literal piece that another follows.
constexpr std::array<SListRegistryEntry, kValueListCount> kListRegistry = {{
    {"constants",
     ""},
    {"sex",
     "none|male|female|either"},
    {"size",
     "tiny|small|medium|large|huge|giant"},
    {"race",
     "human|elf|dwarf|halfling|pixie|vampire|half-ogre|half-orc|half-troll|half-elf|gith|r1|"
     "r2|r3|r4|r5|r6|r7|r8|r9|ant|ape|baboon|bat|bear|bee|beetle|boar|bugbear|cat|dog|dragon|"
     "ferret|fly|gargoyle|gelatin|ghoul|gnoll|gnome|goblin|golem|gorgon|harpy|hobgoblin|"
     "kobold|lizardman|locust|lycanthrope|minotaur|mold|mule|neanderthal|ooze|orc|rat|"
     "rustmonster|shadow|shapeshifter|shrew|shrieker|skeleton|slime|snake|spider|stirge|thoul|"
     "troglodyte|undead|wight|wolf|worm|zombie|bovine|canine|feline|porcine|mammal|rodent|"
     "avis|reptile|amphibian|fish|crustacean|insect|spirit|magical|horse|animal|humanoid|"
     "monster|god"},
    {"class",
     "mage|cleric|thief|warrior|vampire|druid|ranger|augurer|pc8|pc9|pc10|pc11|pc12|pc13|pc14|"
     "pc15|pc16|pc17|pc18|pc19|baker|butcher|blacksmith|mayor|king|queen"},
    {"position",
     "dead|mortally wounded|incapacitated|stunned|sleeping|resting|sitting|fighting|standing|"
     "mounted|being shoved|being dragged"},
    {"special",
     "(none)|spec_breath_any|spec_breath_acid|spec_breath_fire|spec_breath_frost|"
     "spec_breath_gas|spec_breath_lightning|spec_cast_adept|spec_cast_cleric|spec_cast_mage|"
     "spec_cast_undead|spec_executioner|spec_fido|spec_guard|spec_janitor|spec_mayor|"
     "spec_poison|spec_thief|spec_questmaster"},
    {"weapon",
     "exotic|sword|mace|dagger|axe|staff|flail|whip|polearm"},
    {"liquid",
     "water|beer|red wine|ale|dark ale|whisky|lemonade|firebreather|local specialty|"
     "slime mold juice|milk|tea|coffee|blood|salt water|coke|root beer|elvish wine|white wine|"
     "champagne|mead|rose wine|benedictine wine|vodka|cranberry juice|orange juice|absinthe|"
     "brandy|aquavit|schnapps|icewine|amontillado|sherry|framboise|rum|cordial"},
    {"attacklist",
     "none|slice|stab|slash|whip|claw|blast|pound|crush|grep|bite|pierce|suction|beating|"
     "digestion|charge|slap|punch|wrath|magic|divine|cleave|scratch|peck|peckb|chop|sting|"
     "smash|shbite|flbite|frbite|acbite|chomp|drain|thrust|slime|shock|thwack|flame|chill"},
    {"item",
     "(none)|light|scroll|wand|staff|weapon|_fireweapon|_missile|treasure|armor|potion|_worn|"
     "furniture|trash|_oldtrap|container|_note|drinkcon|key|food|money|pen|boat|corpse|"
     "corpse_pc|fountain|pill|blood|bloodstain|scraps|pipe|herbcon|herb|incense|fire|book|"
     "switch|lever|pullchain|button|dial|rune|runepouch|match|trap|map|portal|paper|tinder|"
     "lockpick|spike|disease|oil|fuel|shortbow|longbow|crossbow|projectile|quiver|shovel|salve"},
    {"wearlist",
     "(none)=-1|Light|Finger-L|Finger-R|Neck-1|Neck-2|Body|Head|Legs|Feet|Hands|Arms|Shield|"
     "About|Waist|Wrist-L|Wrist-R|Wield|Hold|Dual Wield|Ears|Eyes|Missile Wield|Back|Face|"
     "Ankle-L|Ankle-R"},
    {"affects",
     "(none)|strength|dexterity|intelligence|wisdom|constitution|sex|class|level|age|height|"
     "weight|mana|hit|move|gold|experience|armor|hitroll|damroll|save_poison|save_rod|"
     "save_para|save_breath|save_spell|charisma|affected|resistant|immune|susceptible|"
     "weaponspell|luck|backstab|pick|track|steal|sneak|hide|palm|detrap|dodge|peek|scan|gouge|"
     "search|mount|disarm|kick|parry|bash|stun|punch|climb|grip|scribe|brew|wearspell|"
     "removespell|mentalstate|emotion|stripsn|remove|dig|full|thirst|drunk|blood"},
    {"weaponcondition",
     "in superb condition|in excellent condition|in very good condition|in good shape|"
     "showing a bit of wear|a little run down|in need of repair|in great need of repair|"
     "in dire need of repair|very badly worn|practically worthless|almost broken|broken"},
    {"armourcondition",
     "in superb condition|in very good condition|in good shape|showing a bit of wear|"
     "a little run down|in need of repair|in great need of repair|in dire need of repair|"
     "very badly worn|practically worthless|broken"},
    {"foodcondition",
     "is fresh|is nearly fresh|is perfectly fine|looks good|looks ok|is a little stale|"
     "is a bit stale|smells slightly off|smells quite rank|smells revolting|"
     "is crawling with maggots"},
    {"affectwhere",
     "affects|object|immune|resist|vuln|weapon"},
    {"sector",
     "In a room|In a city|In a field|In a forest|Hills|On a mountain|In the water|"
     "In rough water|Underwater|In the air|In a desert|Somewhere|Ocean floor|Underground"},
    {"direction",
     "North|East|South|West|Up|Down|Northeast|Northwest|Southeast|Southwest|Somewhere"},
    {"skilltype",
     "unknown|Spell|Skill|Weapon|Tongue|Herb|Racial|Disease"},
    {"spell",
     "spell_smaug|spell_acid_blast|spell_animate_dead|spell_astral_walk|spell_blindness|"
     "spell_burning_hands|spell_call_lightning|spell_cause_critical|spell_cause_light|"
     "spell_cause_serious|spell_change_sex|spell_charm_person|spell_chill_touch|"
     "spell_colour_spray|spell_control_weather|spell_create_food|spell_create_water|"
     "spell_cure_blindness|spell_cure_poison|spell_curse|spell_detect_poison|"
     "spell_dispel_evil|spell_dispel_magic|spell_dream|spell_earthquake|spell_enchant_weapon|"
     "spell_energy_drain|spell_faerie_fire|spell_faerie_fog|spell_farsight|spell_fireball|"
     "spell_flamestrike|spell_gate|spell_knock|spell_harm|spell_identify|spell_invis|"
     "spell_know_alignment|spell_lightning_bolt|spell_locate_object|spell_magic_missile|"
     "spell_mist_walk|spell_pass_door|spell_plant_pass|spell_poison|spell_polymorph|"
     "spell_possess|spell_recharge|spell_remove_curse|spell_remove_invis|spell_remove_trap|"
     "spell_shocking_grasp|spell_sleep|spell_solar_flight|spell_summon|spell_teleport|"
     "spell_ventriloquate|spell_weaken|spell_word_of_recall|spell_acid_breath|"
     "spell_fire_breath|spell_frost_breath|spell_gas_breath|spell_lightning_breath|"
     "spell_spiral_blast|spell_scorching_surge|spell_helical_flow|spell_transport|"
     "spell_portal|spell_ethereal_fist|spell_spectral_furor|spell_hand_of_chaos|"
     "spell_disruption|spell_sonic_resonance|spell_mind_wrack|spell_mind_wrench|spell_revive|"
     "spell_sulfurous_spray|spell_caustic_fount|spell_acetum_primus|spell_galvanic_whip|"
     "spell_magnetic_thrust|spell_quantum_spike|spell_black_hand|spell_black_fist|"
     "spell_black_lightning|spell_midas_touch|reserved|spell_null"},
    {"smaugskill",
     "do_aassign|do_advance|do_affected|do_afk|do_aid|do_allow|do_ansi|do_answer|do_apply|"
     "do_appraise|do_areas|do_aset|do_ask|do_astat|do_at|do_auction|do_authorize|do_avtalk|"
     "do_backstab|do_balzhur|do_bamfin|do_bamfout|do_ban|do_bash|do_bashdoor|do_berserk|"
     "do_bestow|do_bestowarea|do_bio|do_boards|do_bodybag|do_brandish|do_brew|do_bset|"
     "do_bstat|do_bug|do_bury|do_buy|do_cast|do_cedit|do_channels|do_chat|do_check_vnums|"
     "do_circle|do_clans|do_clantalk|do_clear|do_climb|do_close|do_cmdtable|do_cmenu|"
     "do_commands|do_comment|do_compare|do_config|do_consider|do_council_induct|"
     "do_council_outcast|do_councils|do_counciltalk|do_credits|do_cset|do_deities|do_deny|"
     "do_description|do_destro|do_destroy|do_detrap|do_devote|do_dig|do_disarm|do_disconnect|"
     "do_dismount|do_dmesg|do_down|do_drag|do_drink|do_drop|do_diagnose|do_east|do_eat|"
     "do_echo|do_emote|do_empty|do_enter|do_equipment|do_examine|do_exits|do_feed|do_fill|"
     "do_fixchar|do_flee|do_foldarea|do_follow|do_for|do_force|do_forceclose|do_form_password|"
     "do_fquit|do_freeze|do_get|do_give|do_glance|do_gold|do_goto|do_gouge|do_group|do_grub|"
     "do_gtell|do_guilds|do_guildtalk|do_hedit|do_hell|do_help|do_hide|do_hitall|do_hlist|"
     "do_holylight|do_homepage|do_hset|do_ide|do_idea|do_immortalize|do_immtalk|do_induct|"
     "do_installarea|do_instaroom|do_instazone|do_inventory|do_invis|do_kick|do_kill|"
     "do_languages|do_last|do_leave|do_level|do_light|do_list|do_litterbug|do_loadarea|"
     "do_loadup|do_lock|do_log|do_look|do_lookmap|do_low_purge|do_mailroom|do_make|"
     "do_makeboard|do_makeclan|do_makecouncil|do_makedeity|do_makerepair|do_makeshop|"
     "do_makewizlist|do_mapout|do_massign|do_mcreate|do_mdelete|do_memory|do_mfind|do_minvoke|"
     "do_mlist|do_mmenu|do_mount|do_mp_close_passage|do_mp_damage|do_mp_deposit|"
     "do_mp_open_passage|do_mp_practice|do_mp_restore|do_mp_slay|do_mp_withdraw|do_mpadvance|"
     "do_mpapply|do_mpapplyb|do_mpasound|do_mpat|do_mpdream|do_mpecho|do_mpechoaround|"
     "do_mpechoat|do_mpedit|do_mpfavor|do_mpforce|do_mpgoto|do_mpinvis|do_mpjunk|do_mpkill|"
     "do_mpmload|do_mpmset|do_mpnothing|do_mpoload|do_mposet|do_mppkset|do_mppurge|do_mpstat|"
     "do_mptransfer|do_mrange|do_mset|do_mstat|do_murde|do_murder|do_muse|do_music|do_mwhere|"
     "do_name|do_newbiechat|do_newbieset|do_newzones|do_noemote|do_noresolve|do_north|"
     "do_northeast|do_northwest|do_notell|do_notitle|do_noteroom|do_oassign|do_ocreate|"
     "do_odelete|do_ofind|do_ogrub|do_oinvoke|do_oldscore|do_olist|do_omenu|do_opedit|do_open|"
     "do_opstat|do_orange|do_order|do_orders|do_ordertalk|do_oset|do_ostat|do_outcast|"
     "do_owhere|do_pagelen|do_pager|do_pardon|do_password|do_peace|do_pick|do_poison_weapon|"
     "do_practice|do_prompt|do_pull|do_punch|do_purge|do_push|do_put|do_qpset|do_quaff|"
     "do_quest|do_qui|do_quit|do_rank|do_rassign|do_rat|do_rdelete|do_reboo|do_reboot|"
     "do_recho|do_recite|do_redit|do_redraw_page|do_refresh_page|do_regoto|do_remove|do_rent|"
     "do_repair|do_repairset|do_repairshops|do_repairstat|do_reply|do_report|do_rescue|"
     "do_reset|do_rest|do_restore|do_restoretime|do_restrict|do_retire|do_retran|do_return|"
     "do_revert|do_rip|do_rlist|do_rmenu|do_rpedit|do_rpstat|do_rreset|do_rset|do_rstat|"
     "do_sacrifice|do_save|do_savearea|do_say|do_scan|do_score|do_scribe|do_search|do_sedit|"
     "do_sell|do_set_boot_time|do_setclan|do_setclass|do_setcouncil|do_setdeity|do_shops|"
     "do_shopset|do_shopstat|do_shout|do_shove|do_showclan|do_showclass|do_showcouncil|"
     "do_showdeity|do_shutdow|do_shutdown|do_silence|do_sit|do_sla|do_slay|do_sleep|do_slice|"
     "do_slist|do_slookup|do_smoke|do_snoop|do_sober|do_socials|do_south|do_southeast|"
     "do_southwest|do_speak|do_split|do_sset|do_stand|do_steal|do_stun|do_supplicate|"
     "do_switch|do_tamp|do_tell|do_think|do_time|do_timecmd|do_title|do_track|do_transfer|"
     "do_trust|do_typo|do_unfoldarea|do_unhell|do_unlock|do_unsilence|do_up|do_users|do_value|"
     "do_visible|do_vnums|do_vsearch|do_wake|do_wartalk|do_wear|do_weather|do_west|do_where|"
     "do_who|do_whois|do_wimpy|do_wizhelp|do_wizlist|do_wizlock|do_yell|do_zap|do_zones"},
    {"romskill",
     "(none)=-1|reserved|acid blast|armor|bless|blindness|burning hands|call lightning|calm|"
     "cancellation|cause critical|cause light|cause serious|chain lightning|change sex|"
     "charm person|chill touch|colour spray|continual light|control weather|create food|"
     "create rose|create spring|create water|cure blindness|cure critical|cure disease|"
     "cure light|cure poison|cure serious|curse|demonfire|detect evil|detect good|"
     "detect hidden|detect invis|detect magic|detect poison|dispel evil|dispel good|"
     "dispel magic|earthquake|enchant armor|enchant weapon|energy drain|faerie fire|"
     "faerie fog|farsight|fireball|fireproof|flamestrike|fly|floating disc|frenzy|gate|"
     "giant strength|harm|haste|heal|heat metal|holy word|identify|infravision|invisibility|"
     "know alignment|lightning bolt|locate object|magic missile|mass healing|mass invis|nexus|"
     "pass door|plague|poison|portal|protection evil|protection good|ray of truth|recharge|"
     "refresh|remove curse|sanctuary|shield|shocking grasp|sleep|slow|stone skin|summon|"
     "teleport|ventriloquate|weaken|word of recall|acid breath|fire breath|frost breath|"
     "gas breath|lightning breath|general purpose|high explosive|axe|dagger|flail|mace|"
     "polearm|shield block|spear|sword|whip|backstab|bash|berserk|dirt kicking|disarm|dodge|"
     "enhanced damage|envenom|hand to hand|kick|parry|rescue|trip|second attack|third attack|"
     "fast healing|haggle|hide|lore|meditation|peek|pick lock|sneak|steal|scrolls|staves|"
     "wands|recall"},
    {"program",
     "in_file_prog|act_prog|speech_prog|rand_prog|fight_prog|hitprcnt_prog|death_prog|"
     "entry_prog|greet_prog|all_greet_prog|give_prog|bribe_prog|time_prog|hour_prog|wear_prog|"
     "remove_prog|sac_prog|look_prog|exa_prog|zap_prog|get_prog|drop_prog|damage_prog|"
     "repair_prog|greet_prog|randiw_prog|speechiw_prog|pull_prog|push_prog|sleep_prog|"
     "rest_prog|rfight_prog|enter_prog|leave_prog|rdeath_prog|script_prog|use_prog"},
}};

// A registry one entry short would leave the last table without its section.
static_assert(kFlagRegistry.back().section != nullptr, "an entry for every flag table");
// Missing initializers at the end of a std::array are filled with null pointers, so testing the
// last section is enough to detect a short table, and too many entries fail to compile by
// themselves. The test says nothing about order: a new list needs its entry at the position
// matching its place in the registry, not merely somewhere in the array.
static_assert(kListRegistry.back().section != nullptr, "an entry for every value list");
