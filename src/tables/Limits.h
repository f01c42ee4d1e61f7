/*
 * Holds plain data and checks nothing itself: a new SLimits starts from the initialisers below,
 * and loading a configuration overwrites single fields. CTablesContext keeps one set for each
 * form, and a reload does not bring these defaults back, since limits keep their values.
 */
#pragma once
// Program-wide numeric limits and the texts new items start with, one per configuration
// directive, grouped by the configuration section that sets them.
#include <cstdint>
#include <string>

// A directive reaches its field through a variant of int32_t* and std::string*, so a field of
// another type would not fit SLimitDirective.
struct SLimits {
  struct {
    int32_t maxlevel = 65;
    // This is the largest int32_t, so adding one to it would overflow.
    int32_t maxvnum = 2147483647;
    int32_t maxresetfreq = 60;
    int32_t maxdescriptionlength = 79;
  } general;
  // Minimum and maximum are separate fields, so nothing here keeps a pair in order.
  struct {
    int32_t minac = -300;
    int32_t maxac = 300;
    int32_t maxdamnodice = 100;
    int32_t maxdamplus = 1000;
    int32_t maxdamroll = 65;
    int32_t maxmananodice = 999;
    int32_t maxmanaplus = 32767;
    int32_t maxmanasizedice = 32767;
    int32_t maxdamsizedice = 100;
    int32_t maxhitnodice = 32767;
    int32_t maxhitplus = 32767;
    int32_t maxhitroll = 85;
    int32_t maxhitsizedice = 32767;
    int32_t minstats = 0;
    int32_t maxstats = 25;
    int32_t minalignment = -1000;
    int32_t maxalignment = 1000;
    int32_t maxnumattacks = 20;
    int32_t minsavingthrow = -30;
    int32_t maxsavingthrow = 30;
    std::string defaultname = "new mob";
    std::string defaultshortdescription = "A newly created mob";
    std::string defaultlongdescription = "A newly created mob is standing here";
    std::string defaultdescription = "Someone has abandoned a new mob here\r\n";
  } mobiles;
  struct {
    std::string defaultname = "Object name";
    std::string defaultshortdescription = "A newly created object";
    std::string defaultdescription = "A newly created object sits here.\r\n";
    int32_t mincondition = 0;
    int32_t maxcondition = 100;
  } objects;
  struct {
    std::string defaultname = "Room name";
    std::string defaultdescription = "You stumble into a newly created room.\r\n";
  } rooms;
  struct {
    std::string defaultkeywords;
    std::string defaultdescription = "Exit description";
  } exits;
  struct {
    int32_t minprofitfix = 1;
    int32_t maxprofitfix = 1000;
  } repairs;
  struct {
    int32_t minprofitbuy = 1;
    int32_t maxprofitbuy = 1000;
    int32_t minprofitsell = 1;
    int32_t maxprofitsell = 1000;
  } shops;
};
