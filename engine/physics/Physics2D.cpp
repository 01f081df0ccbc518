#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TransformWatch.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct PhysicsBody {
    /// The object whose transform the body follows.
    SceneObject* object = nullptr;
    /// Null for the static body of a collider without a Rigidbody2D.
    Rigidbody2D* component = nullptr;
    b2Body* body = nullptr;
    // The transform's pose when physics last matched it, and the body's pose at that time.
    Vec3 syncedPosition;
    Quat syncedRotation;
    b2Vec2 bodyPosition;
    float bodyAngle = 0;
    /// The transform as SyncPoses last looked at it.
    TransformWatch watch;
    /// Counts the times SyncPoses found the transform changed.
    uint64_t moves = 0;
};

struct PhysicsShape {
    /// A collider's shape placed in its body's space.
    struct Placed {
        ColliderShape::Kind kind = ColliderShape::Kind::Box;
        b2Vec2 center;
        b2Vec2 halfSize;
        float angle = 0;
        float radius = 0;
    };

    Collider2D* component = nullptr;
    /// Both null while the collider waits to be attached again.
    PhysicsBody* body = nullptr;
    b2Fixture* fixture = nullptr;
    /// What the shape was placed from: the collider's outline and its transform, which is watched here
    /// unless it is the body's own.
    ColliderShape local;
    TransformWatch watch;
    uint64_t bodyMoves = 0;
    Placed placed;
    /// Rises with each collider enabled; queries list colliders in this order.
    uint64_t order = 0;
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Shapes scaled down to nothing keep a tiny size: Box2D cannot weigh an empty polygon.
constexpr float kMinExtent = 0.001f;

float ZAngle(const Transform& t) {
    return t.EulerAngles().z * Deg2Rad;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

void MarkSynced(PhysicsBody& b) {
    const Transform& t = b.object->GetTransform();
    b.syncedPosition = t.Position();
    b.syncedRotation = t.Rotation();
    b.bodyPosition = b.body->GetPosition();
    b.bodyAngle = b.body->GetAngle();
}

bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool Same(const PhysicsShape::Placed& a, const PhysicsShape::Placed& b) {
    return Near(a.center.x, b.center.x) && Near(a.center.y, b.center.y) && Near(a.halfSize.x, b.halfSize.x) &&
           Near(a.halfSize.y, b.halfSize.y) && Near(a.angle, b.angle) && Near(a.radius, b.radius);
}

PhysicsShape& ShapeOf(b2Fixture& fixture) {
    return *reinterpret_cast<PhysicsShape*>(fixture.GetUserData().pointer);
}

TriggerEvents::ContactKey KeyOf(const b2Contact* contact) {
    return reinterpret_cast<TriggerEvents::ContactKey>(contact);
}

/// Wakes the bodies of the fixtures in an area.
struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

/// The colliders whose shapes contain a point, among the fixtures in an area.
struct PointQuery final : b2QueryCallback {
    PointQuery(b2Vec2 point, std::vector<Collider2D*>& found) : point(point), found(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point))
            found.push_back(ShapeOf(*fixture).component);
        return true;
    }

    b2Vec2 point;
    std::vector<Collider2D*>& found;
};

}  // namespace

struct Physics2D::Impl final : b2ContactListener {
    Impl() { world.SetContactListener(this); }

    b2World world{b2Vec2(0, -9.81f)};
    TriggerEvents triggers;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    /// The bodies' watches are looked at together.
    TransformWatch::Look poses;
    /// In the order the colliders were enabled.
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
    int depth = 0;
    /// Overlaps that end are forgotten instead of reported.
    bool quiet = false;
    uint64_t lastOrder = 0;
    /// Of the scenes' hierarchy when the shapes last looked for their bodies.
    uint64_t hierarchyVersion = 0;
    /// Fixtures that are not sensors. Without them no contact can need the time of impact, and the world
    /// skips that search, which walks every contact.
    int solidFixtures = 0;

    void BeginContact(b2Contact* contact) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        if (!a.IsSensor() && !b.IsSensor())
            return;
        triggers.Began(KeyOf(contact), *ShapeOf(a).component, *ShapeOf(b).component);
    }

    void EndContact(b2Contact* contact) override {
        if (quiet)
            triggers.Drop(KeyOf(contact));
        else
            triggers.Ended(KeyOf(contact), world.IsLocked());
    }

    /// Work on the world; the exit calls it causes are made once the world is consistent again, so that
    /// handlers may use the physics themselves.
    template <class F>
    void Run(F&& work) {
        ++depth;
        work();
        if (--depth == 0)
            triggers.DeliverEnded();
    }

    PhysicsBody& NewBody(SceneObject& object, Rigidbody2D* component) {
        const Transform& t = object.GetTransform();
        Vec3 p = t.Position();
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        def.angle = ZAngle(t);
        if (component) {
            def.type = ToBox2D(component->bodyType);
            def.gravityScale = component->gravityScale;
            def.enabled = component->simulated;
        }
        auto record = std::make_unique<PhysicsBody>();
        record->object = &object;
        record->component = component;
        record->body = world.CreateBody(&def);
        MarkSynced(*record);
        record->watch.Changed(t);
        bodies.push_back(std::move(record));
        return *bodies.back();
    }

    void DestroyBody(PhysicsBody& record) {
        world.DestroyBody(record.body);
        std::erase_if(bodies, [&](const auto& b) { return b.get() == &record; });
    }

    /// Box2D keeps a contact up to date only while one of its bodies is awake, so a body that code moves,
    /// reshapes or brings into the world is woken, and a static one wakes whatever it may start or stop
    /// touching.
    void Wake(b2Body& body) {
        if (body.GetType() != b2_staticBody) {
            body.SetAwake(true);
            return;
        }
        for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
            e->other->SetAwake(true);
        if (!body.IsEnabled())
            return;
        Waker waker;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                world.QueryAABB(&waker, f->GetAABB(child));
    }

    /// The body of the nearest Rigidbody2D in physics on the collider's object or its ancestors.
    static PhysicsBody* BodyFor(const Collider2D& collider) {
        for (const SceneObject* o = &collider.Owner(); o; o = o->Parent())
            if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body_)
                return rb->body_;
        return nullptr;
    }

    static PhysicsShape::Placed Place(const ColliderShape& local, const Collider2D& collider,
                                      const b2Body& body) {
        const Transform& t = collider.GetTransform();
        Vec3 scale = t.LossyScale();
        float sx = std::abs(scale.x), sy = std::abs(scale.y);
        Vec3 center = t.TransformPoint({local.center.x, local.center.y, 0});
        PhysicsShape::Placed p;
        p.kind = local.kind;
        p.center = body.GetLocalPoint(b2Vec2(center.x, center.y));
        p.angle = std::remainder(ZAngle(t) - body.GetAngle(), 2 * b2_pi);
        p.halfSize.Set(std::max(local.size.x * sx / 2, kMinExtent),
                       std::max(local.size.y * sy / 2, kMinExtent));
        p.radius = std::max(local.radius * std::max(sx, sy), kMinExtent);
        return p;
    }

    void Attach(PhysicsShape& s) {
        Collider2D& c = *s.component;
        PhysicsBody* body = BodyFor(c);
        if (!body)
            body = &NewBody(c.Owner(), nullptr);
        s.body = body;
        s.local = c.LocalShape();
        s.watch.Changed(c.GetTransform());
        s.bodyMoves = body->moves;
        s.placed = Place(s.local, c, *body->body);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (s.placed.kind == ColliderShape::Kind::Circle) {
            circle.m_p = s.placed.center;
            circle.m_radius = s.placed.radius;
            def.shape = &circle;
        } else {
            box.SetAsBox(s.placed.halfSize.x, s.placed.halfSize.y, s.placed.center, s.placed.angle);
            def.shape = &box;
        }
        def.isSensor = c.isTrigger;
        def.density = 1;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.fixture = body->body->CreateFixture(&def);
        solidFixtures += c.isTrigger ? 0 : 1;
        Wake(*body->body);
    }

    void Detach(PhysicsShape& s) {
        if (!s.fixture)
            return;
        PhysicsBody* body = std::exchange(s.body, nullptr);
        solidFixtures -= s.fixture->IsSensor() ? 0 : 1;
        body->body->DestroyFixture(std::exchange(s.fixture, nullptr));
        if (!body->component)
            DestroyBody(*body);
    }

    /// Changes the shape in place, so that its overlaps go on.
    void Reshape(PhysicsShape& s, const PhysicsShape::Placed& p) {
        b2Shape* shape = s.fixture->GetShape();
        if (p.kind == ColliderShape::Kind::Circle) {
            auto* circle = static_cast<b2CircleShape*>(shape);
            circle->m_p = p.center;
            circle->m_radius = p.radius;
        } else {
            static_cast<b2PolygonShape*>(shape)->SetAsBox(p.halfSize.x, p.halfSize.y, p.center, p.angle);
        }
        s.placed = p;
        b2Body& body = *s.body->body;
        body.ResetMassData();
        // Setting the pose it already has refreshes the shape's bounds in the broad phase.
        body.SetTransform(body.GetPosition(), body.GetAngle());
        Wake(body);
    }

    void SyncSettings(PhysicsBody& b) {
        const Rigidbody2D& rb = *b.component;
        b2Body& body = *b.body;
        bool changed = false;
        if (body.GetType() != ToBox2D(rb.bodyType)) {
            body.SetType(ToBox2D(rb.bodyType));
            changed = true;
        }
        if (body.GetGravityScale() != rb.gravityScale) {
            body.SetGravityScale(rb.gravityScale);
            changed = true;
        }
        if (body.IsEnabled() != rb.simulated) {
            body.SetEnabled(rb.simulated);
            changed = true;
        }
        if (changed)
            Wake(body);
    }

    /// Bodies whose transforms code has moved go there.
    void SyncPoses() {
        poses.Begin();
        for (auto& b : bodies) {
            const Transform& t = b->object->GetTransform();
            if (!b->watch.Changed(t, poses))
                continue;
            ++b->moves;
            Vec3 p = t.Position();
            if (p == b->syncedPosition && t.Rotation() == b->syncedRotation)
                continue;
            b->body->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
            Wake(*b->body);
            MarkSynced(*b);
        }
    }

    /// hierarchyChanged: the collider may belong to another body now.
    void SyncShape(PhysicsShape& s, bool hierarchyChanged) {
        const Collider2D& c = *s.component;
        bool attached = s.fixture && s.fixture->IsSensor() == c.isTrigger && !hierarchyChanged;
        // Where the transform and the outline are as they were, so is the shape: its body follows the same
        // transform or one of its ancestors. That is asked first, as it costs less than whether the collider
        // is switched on, and such a shape needs nothing either way.
        std::optional<ColliderShape> local;
        auto asItWas = [&] {
            local = c.LocalShape();
            return !Moved(s) && *local == s.local;
        };
        if (attached && asItWas())
            return;
        if (!c.IsActiveAndEnabled())
            return;
        if (!attached) {
            if (!s.fixture || s.fixture->IsSensor() != c.isTrigger || !OnItsBody(s)) {
                Detach(s);
                Attach(s);
                return;
            }
            if (asItWas())
                return;
        }
        s.local = *local;
        PhysicsShape::Placed p = Place(*local, c, *s.body->body);
        if (!Same(p, s.placed))
            Reshape(s, p);
    }

    /// Whether the collider's transform may have moved since the shape was last placed.
    static bool Moved(PhysicsShape& s) {
        const Collider2D& c = *s.component;
        const PhysicsBody& body = *s.body;
        return &c.Owner() == body.object ? std::exchange(s.bodyMoves, body.moves) != body.moves
                                         : s.watch.Changed(c.GetTransform());
    }

    static bool OnItsBody(const PhysicsShape& s) {
        PhysicsBody* wanted = BodyFor(*s.component);
        return wanted ? s.body == wanted : !s.body->component;
    }

    void ApplyMoves() {
        for (auto& b : bodies) {
            if (!b->component || !b->component->pendingMove_)
                continue;
            Vec2 target = *std::exchange(b->component->pendingMove_, std::nullopt);
            b->body->SetTransform(b2Vec2(target.x, target.y), b->body->GetAngle());
            Wake(*b->body);
        }
    }

    void WriteBack() {
        for (auto& b : bodies) {
            if (!b->component)
                continue;
            b2Vec2 p = b->body->GetPosition();
            float angle = b->body->GetAngle();
            if (p == b->bodyPosition && angle == b->bodyAngle)
                continue;
            Transform& t = b->object->GetTransform();
            t.SetPosition({p.x, p.y, t.Position().z});
            if (angle != b->bodyAngle) {
                Vec3 e = t.EulerAngles();
                t.SetEulerAngles({e.x, e.y, angle / Deg2Rad});
            }
            MarkSynced(*b);
        }
    }

    /// The shapes of the world that contain a point, found through the broad phase.
    void ShapesAt(Vec2 world, std::vector<Collider2D*>& found) {
        b2Vec2 p(world.x, world.y);
        PointQuery query(p, found);
        b2AABB area;
        area.lowerBound = p;
        area.upperBound = p;
        this->world.QueryAABB(&query, area);
        std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
            return a->shape_->order < b->shape_->order;
        });
    }

    /// Whether a step could move or touch anything. Box2D leaves bodies at rest alone, and whatever wakes
    /// one (a move, a new shape, a change of its settings) does so at once, so a world with none awake steps
    /// as a no-op, except for its own timers and walks.
    bool AnyAwake() const {
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->IsAwake())
                return true;
        return false;
    }

    static bool Contains(const PhysicsShape& s, Vec2 world) {
        return s.fixture && s.body->body->IsEnabled() && s.fixture->TestPoint(b2Vec2(world.x, world.y));
    }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() {
    for (auto& b : impl_->bodies)
        if (b->component)
            b->component->body_ = nullptr;
    for (auto& s : impl_->shapes)
        s->component->shape_ = nullptr;
}

void Physics2D::Step(float dt) {
    Impl& w = *impl_;
    w.Run([&] {
        for (auto& b : w.bodies)
            if (b->component)
                w.SyncSettings(*b);
        w.SyncPoses();
        uint64_t version = SceneObject::HierarchyVersion();
        bool hierarchyChanged = std::exchange(w.hierarchyVersion, version) != version;
        // By index: re-attaching a shape may add or remove bodies, never shapes.
        for (size_t i = 0; i < w.shapes.size(); ++i)
            w.SyncShape(*w.shapes[i], hierarchyChanged);
        w.ApplyMoves();
        w.world.SetContinuousPhysics(w.solidFixtures > 0);
        if (w.AnyAwake())
            w.world.Step(dt, kVelocityIterations, kPositionIterations);
        w.WriteBack();
    });
    w.triggers.DeliverStepped();
}

size_t Physics2D::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& found) const {
    impl_->SyncPoses();
    found.clear();
    impl_->ShapesAt(world, found);
    return found.size();
}

void Physics2D::AddBody(Rigidbody2D& rb) {
    Impl& w = *impl_;
    w.Run([&] {
        PhysicsBody& body = w.NewBody(rb.Owner(), &rb);
        rb.body_ = &body;
        // Colliders below that were on another body move with this one now.
        for (size_t i = 0; i < w.shapes.size(); ++i) {
            PhysicsShape& s = *w.shapes[i];
            if (s.fixture && s.body != &body && Impl::BodyFor(*s.component) == &body) {
                w.Detach(s);
                w.Attach(s);
            }
        }
    });
}

void Physics2D::RemoveBody(Rigidbody2D& rb, bool quiet) {
    Impl& w = *impl_;
    w.Run([&] {
        PhysicsBody* body = std::exchange(rb.body_, nullptr);
        rb.pendingMove_.reset();
        if (!body)
            return;
        bool wasQuiet = std::exchange(w.quiet, quiet);
        std::vector<PhysicsShape*> orphans;
        for (auto& s : w.shapes)
            if (s->body == body) {
                w.Detach(*s);
                orphans.push_back(s.get());
            }
        w.DestroyBody(*body);
        w.quiet = wasQuiet;
        // A body torn down quietly belongs to an object being freed; its colliders go with it.
        if (quiet)
            return;
        for (PhysicsShape* s : orphans)
            if (s->component->IsActiveAndEnabled())
                w.Attach(*s);
    });
}

Vec2 Physics2D::BodyPosition(const Rigidbody2D& rb) const {
    b2Vec2 p = rb.body_->body->GetPosition();
    return {p.x, p.y};
}

float Physics2D::BodyAngle(const Rigidbody2D& rb) const {
    return rb.body_->body->GetAngle();
}

void Physics2D::AddCollider(Collider2D& collider) {
    Impl& w = *impl_;
    w.Run([&] {
        w.shapes.push_back(std::make_unique<PhysicsShape>());
        PhysicsShape& s = *w.shapes.back();
        s.component = &collider;
        s.order = ++w.lastOrder;
        collider.shape_ = &s;
        w.Attach(s);
    });
}

void Physics2D::RemoveCollider(Collider2D& collider, bool quiet) {
    Impl& w = *impl_;
    w.Run([&] {
        PhysicsShape* s = std::exchange(collider.shape_, nullptr);
        if (!s)
            return;
        bool wasQuiet = std::exchange(w.quiet, quiet);
        w.Detach(*s);
        w.quiet = wasQuiet;
        std::erase_if(w.shapes, [&](const auto& p) { return p.get() == s; });
    });
}

bool Physics2D::ColliderContains(const Collider2D& collider, Vec2 world) const {
    impl_->SyncPoses();
    return Impl::Contains(*collider.shape_, world);
}

}  // namespace engine
