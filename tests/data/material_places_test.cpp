// The material places: finding a material by its number, erasing and inserting places.
#include "data/material_places.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvast {
namespace {

// Places 1..ids.size() holding these identification numbers, each with a
// property table whose first void ratio tells the material apart.
ProjectData withMaterials(const std::vector<float>& ids, int foundationCount = 0) {
    ProjectData data;
    data.foundationMaterialCount = static_cast<std::int16_t>(foundationCount);
    data.fillMaterialCount = static_cast<std::int16_t>(static_cast<int>(ids.size()) - foundationCount);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        data.materials[i + 1].materialId = ids[i];
        data.materials[i + 1].tableRows = 1;
        data.propertyTables[i + 1][1].voidRatio = ids[i] / 10;
    }
    return data;
}

// The identification numbers of places 1..count, and whether each table moved with its material.
std::vector<float> idsOf(const ProjectData& data, int count) {
    std::vector<float> ids;
    for (int m = 1; m <= count; ++m) {
        ids.push_back(data.materials[m].materialId);
        EXPECT_EQ(data.propertyTables[m][1].voidRatio, data.materials[m].materialId / 10) << "place " << m;
    }
    return ids;
}

TEST(FindMaterial, GivesThePlaceWithinTheRangeOrNone) {
    const ProjectData data = withMaterials({11, 12, 13, 12});
    const struct {
        double id;
        int first, last;
        int place;
    } cases[] = {
        {12, 1, 4, 2},    // the first of two
        {12, 3, 4, 4},    // the range leaves out the first
        {11, 2, 4, 0},    // before the range
        {13, 1, 2, 0},    // after the range
        {14, 1, 4, 0},    // nowhere
        {0, 1, 4, 0},     // every place in the range holds a material
        {0, 1, 5, 5},     // the first empty place
        {11, -3, 1, 1},   // below place 1 there is nothing to look at
        {0, 5, 99, 5},    // nor above the last place
        {0, 31, 99, 0},   // past the capacity
        {12.5, 1, 4, 0},  // no rounding
    };
    for (const auto& c : cases)
        EXPECT_EQ(findMaterial(data, c.id, c.first, c.last), c.place)
            << c.id << " in " << c.first << ".." << c.last;
}

TEST(FindMaterial, TellsTheKindOfMaterialByItsPlace) {
    const ProjectData data = withMaterials({11, 12, 21, 22, 23}, 2);
    EXPECT_TRUE(isFoundationMaterial(data, 12));
    EXPECT_FALSE(isFoundationMaterial(data, 21));
    EXPECT_TRUE(isFillMaterial(data, 21));
    EXPECT_TRUE(isFillMaterial(data, 23));
    EXPECT_FALSE(isFillMaterial(data, 12));
    // A place past the counts is in neither list.
    ProjectData more = data;
    more.materials[6].materialId = 24;
    EXPECT_FALSE(isFillMaterial(more, 24));
}

TEST(UseDefaultRatios, ReachesTheCountedPlacesOnly) {
    for (int count : {0, 2, maxMaterials, maxMaterials + 5}) {
        ProjectData data;
        for (Material& material : data.materials) material.alphaRatio = material.recompressionRatio = 9;
        useDefaultRatios(data, count);
        for (int m = 1; m <= maxMaterials; ++m) {
            const bool reached = m <= count;
            EXPECT_EQ(data.materials[m].alphaRatio, reached ? 0.04f : 9) << count << " at " << m;
            EXPECT_EQ(data.materials[m].recompressionRatio, reached ? 0.15f : 9) << count << " at " << m;
        }
        EXPECT_EQ(data.materials[0].alphaRatio, 9);
    }
}

TEST(EraseMaterialPlace, MovesTheLaterPlacesUpWithTheirTables) {
    const struct {
        int place;
        std::vector<float> left;
    } cases[] = {
        {1, {2, 3, 4, 0}},
        {3, {1, 2, 4, 0}},
        {4, {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        ProjectData data = withMaterials({1, 2, 3, 4, 5});
        eraseMaterialPlace(data, c.place, 4);
        EXPECT_EQ(idsOf(data, 4), c.left) << "erasing place " << c.place;
        EXPECT_EQ(data.materials[4].tableRows, 0);
        // Places beyond those in use are left alone.
        EXPECT_EQ(data.materials[5].materialId, 5);
    }
}

TEST(InsertMaterialPlaces, OpensEmptyPlacesAndMovesTheFollowingDown) {
    const struct {
        int place, count, following;
        std::vector<float> after;
    } cases[] = {
        {2, 1, 2, {1, 0, 2, 3, 5, 6}},
        {2, 3, 2, {1, 0, 0, 0, 2, 3}},
        {1, 2, 0, {0, 0, 3, 4, 5, 6}},
        {6, 1, 1, {1, 2, 3, 4, 5, 0}},
    };
    for (const auto& c : cases) {
        ProjectData data = withMaterials({1, 2, 3, 4, 5, 6});
        insertMaterialPlaces(data, c.place, c.count, c.following);
        EXPECT_EQ(idsOf(data, 6), c.after) << c.count << " at " << c.place;
    }
}

TEST(InsertMaterialPlaces, ReachesTheLastPlace) {
    std::vector<float> ids;
    for (int m = 1; m < maxMaterials; ++m) ids.push_back(static_cast<float>(m));
    ProjectData data = withMaterials(ids);
    insertMaterialPlaces(data, 1, 1, maxMaterials - 1);
    EXPECT_EQ(data.materials[1].materialId, 0);
    EXPECT_EQ(data.materials[maxMaterials].materialId, maxMaterials - 1);
    EXPECT_EQ(data.propertyTables[maxMaterials][1].voidRatio, (maxMaterials - 1) / 10.0f);
}

}  // namespace
}  // namespace korvast
