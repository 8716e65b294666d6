/*
 * Passes the click's argument to LoadData as the data for "infoFinal".
 */
#include "shortcuts/klik2.h"

#include "navigation/LoadData.h"

void klik2::k2(std::string dugme2) { LoadData::ChangeScene("infoFinal", dugme2, {}); }
