#include "engine/core/scene_file.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/json_text.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace engine {

using json = nlohmann::json;

struct SceneFile::Data {
    json root;
    bool single_object = false;  // a template file
};

SceneFile::SceneFile(std::unique_ptr<Data> data, std::string source)
    : data_(std::move(data)), source_(std::move(source)) {}
SceneFile::~SceneFile() = default;

std::shared_ptr<const SceneFile> SceneFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

std::shared_ptr<const SceneFile> SceneFile::parse(std::string_view text, std::string source) {
    auto data = std::make_unique<Data>();
    data->root = parse_json(text, source);
    if (!data->root.is_object()) throw DataError(source + ": expected a JSON object at the top");
    data->single_object = !data->root.contains("objects");
    if (!data->single_object && !data->root["objects"].is_array())
        throw DataError(source + ": \"objects\" must be a list");
    return std::shared_ptr<const SceneFile>(new SceneFile(std::move(data), std::move(source)));
}

Value parse_value(std::string_view text) {
    ParsedJson parsed = parse_json(text);
    if (!parsed.error.empty()) throw DataError("not a value: " + parsed.error);
    return json_to_value(parsed.value);
}

namespace {

struct Builder : Resolver {
    struct FieldsToSet {
        Behaviour* component;
        const json* desc;
        std::string where;
    };

    World& world;
    const std::string& source;
    std::vector<std::string>* errors;  // collect instead of throwing
    std::map<std::string, SceneObject*, std::less<>> objects;
    std::map<std::string, Behaviour*, std::less<>> components;
    std::vector<FieldsToSet> fields;

    Builder(World& w, const std::string& s, std::vector<std::string>* e) : world(w), source(s), errors(e) {}

    SceneObject* object(const std::string& id) override {
        if (id.rfind("template:", 0) == 0) return world.resources().find(id.substr(9));
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    Behaviour* component(const std::string& id) override {
        auto it = components.find(id);
        return it == components.end() ? nullptr : it->second;
    }

    void fail(const std::string& where, const std::string& what) {
        std::string line = source + ": " + where + ": " + what;
        if (!errors) throw DataError(line);
        errors->push_back(line);
    }

    void register_id(const json& desc, const std::string& where, auto* target, auto& table) {
        auto it = desc.find("id");
        if (it == desc.end()) return;
        if (!it->is_string() || it->get<std::string>().empty()) return fail(where, "\"id\" must be a non-empty string");
        std::string id = it->get<std::string>();
        if (objects.count(id) || components.count(id)) return fail(where, "id '" + id + "' is used twice");
        table[id] = target;
    }

    template <class F>
    void with_vec3(const json& desc, const char* key, const std::string& where, F apply) {
        auto it = desc.find(key);
        if (it == desc.end()) return;
        try {
            apply(decode_vec3(json_to_value(*it)));
        } catch (const DataError& e) {
            fail(where, std::string("\"") + key + "\": " + e.what());
        }
    }

    std::unique_ptr<SceneObject> build_object(const json& desc, const std::string& parent_path) {
        if (!desc.is_object()) {
            fail(parent_path.empty() ? "objects" : parent_path, "expected an object description");
            return nullptr;
        }
        std::string name = "Object";
        if (auto n = desc.find("name"); n != desc.end()) {
            if (n->is_string()) name = n->get<std::string>();
            else fail(parent_path.empty() ? "objects" : parent_path, "\"name\" must be a string");
        }
        std::string where = parent_path.empty() ? name : parent_path + "/" + name;
        static const std::set<std::string> keys = {"id", "name", "tag", "layer", "active", "position",
                                                   "rotation", "scale", "components", "children"};
        for (auto it = desc.begin(); it != desc.end(); ++it)
            if (!keys.count(it.key())) fail(where, "unknown key \"" + it.key() + "\"");

        auto object = std::make_unique<SceneObject>(world, name);
        register_id(desc, where, object.get(), objects);
        if (auto t = desc.find("tag"); t != desc.end()) {
            if (t->is_string()) object->set_tag(t->get<std::string>());
            else fail(where, "\"tag\" must be a string");
        }
        if (auto l = desc.find("layer"); l != desc.end()) {
            if (l->is_number_integer() && l->get<std::int64_t>() >= 0 && l->get<std::int64_t>() < 32) object->set_layer(l->get<int>());
            else fail(where, "\"layer\" must be a whole number from 0 to 31");
        }
        if (auto a = desc.find("active"); a != desc.end()) {
            if (a->is_boolean()) object->set_active(a->get<bool>());
            else fail(where, "\"active\" must be true or false");
        }
        Transform& t = object->transform();
        with_vec3(desc, "position", where, [&](Vec3 v) { t.set_local_position(v); });
        with_vec3(desc, "rotation", where, [&](Vec3 v) { t.set_local_euler_angles(v); });
        with_vec3(desc, "scale", where, [&](Vec3 v) { t.set_local_scale(v); });

        if (auto c = desc.find("components"); c != desc.end()) {
            if (!c->is_array()) fail(where, "\"components\" must be a list");
            else
                for (const auto& cs : *c) build_component(*object, cs, where);
        }
        if (auto ch = desc.find("children"); ch != desc.end()) {
            if (!ch->is_array()) fail(where, "\"children\" must be a list");
            else
                for (const auto& cs : *ch)
                    if (auto child = build_object(cs, where)) object->adopt_child(std::move(child));
        }
        return object;
    }

    void build_component(SceneObject& object, const json& desc, const std::string& where) {
        if (!desc.is_object() || !desc.contains("class") || !desc["class"].is_string())
            return fail(where, "a component needs a \"class\" name");
        std::string class_name = desc["class"].get<std::string>();
        const ClassInfo* info = ClassRegistry::global().find(class_name);
        if (!info) return fail(where, "unknown class '" + class_name + "'");
        std::string at = where + ": " + class_name;
        auto component = info->instantiate();
        Behaviour* raw = component.get();
        if (auto e = desc.find("enabled"); e != desc.end()) {
            if (e->is_boolean()) component->set_enabled(e->get<bool>());
            else fail(at, "\"enabled\" must be true or false");
        }
        register_id(desc, at, raw, components);
        object.add_component(std::move(component));
        fields.push_back({raw, &desc, at});
    }

    void set_fields() {
        for (auto& f : fields) {
            const ClassInfo* info = f.component->class_info();
            for (auto it = f.desc->begin(); it != f.desc->end(); ++it) {
                const std::string& key = it.key();
                if (key == "class" || key == "id" || key == "enabled") continue;
                const FieldInfo* field = info->find_field(key);
                if (!field) {
                    fail(f.where, "unknown field '" + key + "'");
                    continue;
                }
                try {
                    field->set(*f.component, json_to_value(it.value()), *this);
                } catch (const DataError& e) {
                    fail(f.where, "field '" + key + "' (" + field->type_name + "): " + e.what());
                }
            }
        }
    }
};

}  // namespace

static std::vector<std::unique_ptr<SceneObject>> build_all(const SceneFile::Data& data, World& world,
                                                           const std::string& source, std::vector<std::string>* errors) {
    Builder b(world, source, errors);
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (data.single_object) {
        if (auto o = b.build_object(data.root, "")) roots.push_back(std::move(o));
    } else {
        for (const auto& desc : data.root["objects"])
            if (auto o = b.build_object(desc, "")) roots.push_back(std::move(o));
    }
    b.set_fields();
    return roots;
}

std::vector<std::unique_ptr<SceneObject>> SceneFile::build(World& world) const {
    return build_all(*data_, world, source_, nullptr);
}

std::vector<std::string> SceneFile::check(World& world) const {
    std::vector<std::string> errors;
    build_all(*data_, world, source_, &errors);
    return errors;
}

}  // namespace engine
