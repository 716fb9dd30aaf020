#pragma once
// The row tables of the picture groups, one file each in this folder.
#include "services/groups/Rows.h"

namespace selvane::services {

EntryTable SearchEngineRows();  // GroupBox21 "Search in Search Engines"
EntryTable VideoSearchRows();   // GroupBox22 "Video Search"
EntryTable MetaSearchRows();    // GroupBox23 "Meta Search Engines"
EntryTable EncyclopediaRows();  // GroupBox24 "Encyclopedia Engines Search"
EntryTable SocialMediaRows();   // GroupBox25 "Social Media Search"
EntryTable SoftwareRows();      // GroupBox26 "Software Search"
EntryTable MixSearchRows();     // GroupBox27 "Mix Search"
EntryTable ImageSearchRows();   // GroupBox28 "Images Gifs Icons Search"
EntryTable TranslationRows();   // GroupBox4 .. GroupBox11, and Image167 (TranslationSets.cpp)

}  // namespace selvane::services
