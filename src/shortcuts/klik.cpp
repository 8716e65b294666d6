/*
 * Passes the click's argument to LoadData as the data for "list".
 */
#include "shortcuts/klik.h"

#include "navigation/LoadData.h"

void klik::k(std::string dugme) { LoadData::ChangeScene("list", dugme, {}); }
