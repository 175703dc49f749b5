void main()
{
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec3 mask = texture2D(u_mask, v_texCoord).rgb;
    vec3 darkened = 2.0 * picture.rgb * mask;
    vec3 lightened = 1.0 - 2.0 * (1.0 - picture.rgb) * (1.0 - mask);
    gl_FragColor = vec4(mix(darkened, lightened, step(0.5, picture.rgb)), picture.a) * v_fragmentColor;
}
