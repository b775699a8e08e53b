#pragma once
// The pictures and the skeleton of a machine, drawn from its design at a scale k (1 for the sd
// tree, 2 for HD): the contour, the parts cut from the machine and their silhouettes, the
// collection picture and its shadow, and the rust, ground-metal and fresh-paint overlays of the
// repair game.
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_design.h"
#include "tools/assets/skeleton_writer.h"

namespace wy::assets {

enum class RepairKind { rust, ground, paint };

Canvas paint_contour(const MachineDesign& d, double k);
Canvas paint_part(const MachineDesign& d, int index, double k);
Canvas paint_part_silhouette(const MachineDesign& d, int index, double k);
// The whole machine in colour, at `scale` of its workshop size.
Canvas paint_machine(const MachineDesign& d, double k, double scale);
Canvas paint_collection(const MachineDesign& d, double k, bool shadow);
Canvas paint_repair(const MachineDesign& d, int spot, RepairKind kind, double k);

// How much larger than the design the machine's skeleton is drawn: so much that the contour
// picture's width over the pose's width measured at alpha 100 is the contour scale of the
// machine's dimension row.
double machine_pose_scale(const MachineDesign& d);

// The scale the fueling game draws the machine's pose at: the mean of the contour picture's
// width and height over the pose's measured width and height.
inline double fuel_draw_scale(double contour_w, double contour_h, double pose_w, double pose_h) {
    return (contour_w / pose_w + contour_h / pose_h) / 2;
}

// A skeleton file and the pictures it names, relative to the file's folder.
struct SkeletonArt {
    Skeleton skeleton;
    std::vector<std::pair<std::string, Canvas>> images;
};

// The machine as a skeleton with the animations "__setup", "action", "parade" and "idle", at
// its pose scale; `image_dir` is the folder beside the file that holds its pictures.
SkeletonArt machine_skeleton(const MachineDesign& d, const std::string& image_dir, double k);

}  // namespace wy::assets
