uniform vec3 c_mask;
uniform float s_scale;
uniform float l_scale;

void main()
{
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec3 own = toHsl(picture.rgb);
    vec3 mask = toHsl(c_mask);
    vec3 hsl = vec3(mask.x, mask.y * own.y * s_scale, mask.z * own.z * l_scale);
    gl_FragColor = vec4(toRgb(hsl), picture.a) * v_fragmentColor;
}
