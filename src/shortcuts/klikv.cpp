/*
 * Passes the click's argument to LoadData as the data for "video".
 */
#include "shortcuts/klikv.h"

#include "navigation/LoadData.h"

void klikv::k3(std::string dugme3) { LoadData::ChangeScene("video", dugme3, {}); }
