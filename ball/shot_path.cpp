/*
 * Predicts a shot by casting a sphere along it in steps and recording a segment at each contact,
 * then finds points along the result. The path follows the ballistic curve until the first floor
 * contact and runs straight after it, while walls reflect its direction. sample walks the segments
 * by length and needs the setup that build was given, since it works out the flight height from it
 * again.
 */
#include "ball/shot_path.h"

#include "core/game_utility_math.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/physics/physics.h"

namespace tw::ShotPath {
namespace {

// Normals less than 60 degrees from straight up count as floor, the rest as walls.
constexpr float cFloorDot = 0.5f;
constexpr std::size_t cMaxContactPieces = 3;  // more than this many ends the casts

float heightAt(const ShotPathSetup& setup, float distance) {
    return GameUtility::projectileHeight(setup.position.y, setup.elevation, distance, setup.power);
}

}  // namespace

void build(const ShotPathSetup& setup, std::vector<ShotPathSegment>& out) {
    out.clear();
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::Vector3 cur = setup.position;
    engine::Vector3 dir = setup.direction;
    engine::Vector3 origin = setup.position;
    float remaining = cPathLength;
    float consumed = 0.0f;
    bool rolling = false;
    for (int i = 0; i < cMaxSteps; ++i) {
        engine::Vector3 target = cur + dir;
        // consumed holds the parts of earlier steps cut off by contacts: a hit at 0.4 in the third
        // step makes the fourth ask for 4 - 0.6 = 3.4, one past the 2.4 already covered.
        if (!rolling) target.y = heightAt(setup, float(i + 1) - consumed);
        const engine::Vector3 move = target - cur;
        const float reach = engine::length(move);
        // A zero move has no direction to cast along, and dividing by its length would fail, so it
        // counts as no hit.
        const std::optional<engine::PhysicsHit> hit =
            reach > 0.0f ? engine::Physics::sphereCast(cur, setup.radius, move / reach, reach, setup.mask,
                                                       engine::QueryTriggers::Ignore)
                         : std::nullopt;
        if (!hit) {
            cur = target;
            continue;
        }
        ShotPathSegment piece{.start = cur, .arrowOrigin = origin, .hitPoint = hit->point, .rolling = rolling};
        if (engine::dot(up, hit->normal) > cFloorDot) {
            piece.end = hit->point + hit->normal * setup.radius;
            piece.length = engine::length(piece.end - cur) - 0.5f;
            // The double cross product leaves dir minus its part along the normal, so the roll
            // follows the surface.
            dir = -engine::cross(engine::cross(dir, hit->normal), hit->normal);
            rolling = true;
            cur = piece.end;
        } else {
            piece.end = engine::Vector3(hit->point.x, rolling ? hit->point.y : cur.y, hit->point.z);
            piece.length = engine::length(piece.end - cur);
            dir = engine::reflect(dir, hit->normal);
            cur = hit->point;
        }
        out.push_back(piece);
        remaining -= piece.length + 1.0f - hit->distance;
        consumed += 1.0f - hit->distance;
        origin = piece.hitPoint;
        if (out.size() > cMaxContactPieces) break;
    }
    ShotPathSegment last{.start = cur, .end = cur + dir * remaining, .arrowOrigin = origin,
                         .length = remaining, .rolling = rolling};
    last.hitPoint = engine::Vector3(last.end.x, heightAt(setup, cPathLength - consumed), last.end.z);
    out.push_back(last);
}

Sample sample(const std::vector<ShotPathSegment>& path, const ShotPathSetup& setup, float t, engine::Vector3& from,
              int& segment) {
    float rest = t;
    for (int k = 0; k < int(path.size()); ++k) {
        const ShotPathSegment& piece = path[std::size_t(k)];
        // With t from 0 up, a piece that is not skipped here has a length above zero, so the
        // division below holds. Lengths 3 and 4 at t = 5 leave rest 2, halfway along the second
        // piece.
        if (rest >= piece.length) {
            rest -= piece.length;
            continue;
        }
        // Only a change of segment resets from; a row begun with segment at 0 keeps the caller's
        // own from on the first piece.
        if (k != segment) from = piece.arrowOrigin;
        Sample s;
        s.position = engine::lerp(piece.start, piece.end, rest / piece.length);
        engine::Vector3 dir;
        if (piece.rolling) {
            dir = piece.end - piece.start;
        } else {
            s.position.y = heightAt(setup, t);
            // At the arrow origin itself the difference is zero and gives no direction to look
            // along, so the piece's own is used.
            dir = s.position == from ? piece.end - piece.start : s.position - from;
        }
        s.rotation = engine::lookRotation(dir);
        segment = k;
        return s;
    }
    // Past the end of the path the ball's position is returned, and from and segment stay as they
    // were.
    return {.position = setup.position, .rotation = engine::identityRotation()};
}

}  // namespace tw::ShotPath
