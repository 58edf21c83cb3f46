inherited F_Nota_Entrada_Detalhe_Tributacao_Novo: TF_Nota_Entrada_Detalhe_Tributacao_Novo
  Caption = 'Nota Entrada Tributação Detalhe '
  Position = poScreenCenter
  Width = 640
  Height = 420
  object PnlTributacao: TPanel
    Left = 0
    Top = 40
    Width = 620
    Height = 330
    BevelOuter = bvNone
    object rtipoimposto: TDBRadioGroup
      Left = 8
      Top = 8
      Width = 200
      Height = 72
      Caption = ' Tipo Imposto '
      DataSource = DS_Tributacao
      DataField = 'CODIGO_TIPO_IMPOSTO'
      Items.Strings = (
        'ICMS'
        'IPI')
      Values.Strings = (
        '1'
        '2')
    end
    object cx: TDBRadioGroup
      Left = 216
      Top = 8
      Width = 390
      Height = 72
      Caption = ' Tipo '
      DataSource = DS_Tributacao
      DataField = 'CODIGO_TIPO_TRIBUTACAO'
      Columns = 3
      Items.Strings = (
        'Tributado'
        'Isentas'
        'Outras'
        'Diferença'
        'Substituição Tributária')
      Values.Strings = (
        '1'
        '2'
        '3'
        '4'
        '5')
    end
    object Label1: TLabel
      Left = 8
      Top = 92
      Width = 100
      Height = 15
      Caption = 'Base Cálculo'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 108
      Width = 120
      Height = 21
      DataSource = DS_Tributacao
      DataField = 'BASE_CALCULO'
    end
    object Label2: TLabel
      Left = 136
      Top = 92
      Width = 100
      Height = 15
      Caption = 'Alíquota'
    end
    object DBEdit2: TDBEdit
      Left = 136
      Top = 108
      Width = 80
      Height = 21
      DataSource = DS_Tributacao
      DataField = 'ALIQUOTA'
    end
    object Label3: TLabel
      Left = 224
      Top = 92
      Width = 100
      Height = 15
      Caption = 'Valor Imposto'
    end
    object DBEdit3: TDBEdit
      Left = 224
      Top = 108
      Width = 120
      Height = 21
      DataSource = DS_Tributacao
      DataField = 'IMPOSTO_CREDITADO'
    end
    object Label4: TLabel
      Left = 352
      Top = 92
      Width = 160
      Height = 15
      Caption = 'Alíquota Correspondente'
    end
    object DBEdit4: TDBEdit
      Left = 352
      Top = 108
      Width = 80
      Height = 21
      DataSource = DS_Tributacao
      DataField = 'ALIQUOTA_ICMS_CORRESP'
    end
    object Label5: TLabel
      Left = 8
      Top = 140
      Width = 100
      Height = 15
      Caption = 'Observações'
    end
    object DBEdit5: TDBMemo
      Left = 8
      Top = 156
      Width = 600
      Height = 120
      DataSource = DS_Tributacao
      DataField = 'OBSERVACOES'
    end
  end
end
