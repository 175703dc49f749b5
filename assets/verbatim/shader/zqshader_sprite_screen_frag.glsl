void main()
{
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec3 mask = texture2D(u_mask, v_texCoord).rgb;
    gl_FragColor = vec4(1.0 - (1.0 - picture.rgb) * (1.0 - mask), picture.a) * v_fragmentColor;
}
