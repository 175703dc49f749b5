// Stands in front of every effect sprite's fragment program.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

// Hue, saturation and lightness, each from 0 to 1.
vec3 toHsl(vec3 rgb)
{
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float delta = high - low;
    float lightness = (high + low) / 2.0;
    if (delta == 0.0)
        return vec3(0.0, 0.0, lightness);

    float sixths = high == rgb.r ? (rgb.g - rgb.b) / delta
                 : high == rgb.g ? (rgb.b - rgb.r) / delta + 2.0
                                 : (rgb.r - rgb.g) / delta + 4.0;
    return vec3(fract(sixths / 6.0), delta / (lightness < 0.5 ? high + low : 2.0 - high - low), lightness);
}

vec3 toRgb(vec3 hsl)
{
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (pure - 0.5) * (1.0 - abs(2.0 * hsl.z - 1.0));
}

// The picture, with those of its hue, saturation and lightness that are 1 in `taken` replaced by the mask's.
vec4 takeFromMask(vec3 taken)
{
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec4 mask = texture2D(u_mask, v_texCoord);
    if (picture.a == 0.0 || mask.a == 0.0)
        return picture;
    return vec4(toRgb(mix(toHsl(picture.rgb), toHsl(mask.rgb), taken)), picture.a);
}
