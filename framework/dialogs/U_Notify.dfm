inherited F_Notify: TF_Notify
  Caption = 'Notifica'#231#227'o'
  Position = poScreenCenter
  Width = 760
  Height = 660
  inherited ToolBar1: TToolBar
    object btnEnviar: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Enviar'
      Hint = 'Enviar Notificação'
      ShowHint = True
      Flat = True
    end
  end
  object Label1: TLabel
    Left = 12
    Top = 64
    Width = 80
    Height = 16
    Caption = 'Remetente'
  end
  object cmbRemetente: TComboBox
    Left = 12
    Top = 82
    Width = 360
    Height = 22
    Style = csDropDownList
  end
  object Label2: TLabel
    Left = 12
    Top = 110
    Width = 80
    Height = 16
    Caption = 'Assunto'
  end
  object edtAssunto: TEdit
    Left = 12
    Top = 128
    Width = 690
    Height = 22
  end
  object btnLocalizarAssunto: TButton
    Left = 706
    Top = 127
    Width = 30
    Height = 25
    Caption = '...'
    Hint = 'Selecionar o Assunto'
  end
  object Label3: TLabel
    Left = 12
    Top = 156
    Width = 80
    Height = 16
    Caption = 'Mensagem'
  end
  object meMensagens: TMemo
    Left = 12
    Top = 174
    Width = 724
    Height = 248
  end
  object gbDestinatarios: TGroupBox
    Left = 12
    Top = 428
    Width = 724
    Height = 120
    Caption = 'Destinat'#225'rios'
    object grdDestinatario: TDBGrid
      Left = 8
      Top = 18
      Width = 560
      Height = 94
      DataSource = dsDestinatario
      Columns = <
        item
          FieldName = 'SELECIONADO'
          Width = 24
        end
        item
          FieldName = 'CODIGO_CLIENTE'
          Title.Caption = 'C'#243'digo'
          Width = 70
        end
        item
          FieldName = 'RAZAO_SOCIAL'
          Title.Caption = 'Raz'#227'o Social'
          Width = 240
        end
        item
          FieldName = 'EMAIL'
          Title.Caption = 'e-mail'
          Width = 200
        end>
    end
    object btnEmailDestinatario: TButton
      Left = 576
      Top = 18
      Width = 140
      Height = 25
      Caption = 'e-mail...'
    end
    object b_SelecionarTodos: TButton
      Left = 576
      Top = 44
      Width = 140
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 576
      Top = 68
      Width = 140
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 576
      Top = 92
      Width = 140
      Height = 25
      Caption = 'Inverter Sele'#231#227'o'
    end
  end
  object pnlAnexo: TPanel
    Left = 12
    Top = 552
    Width = 724
    Height = 96
    Caption = ''
    object lvAnexos: TListView
      Left = 4
      Top = 4
      Width = 560
      Height = 88
      Columns = <
        item
          Caption = 'Arquivo'
          Width = 400
        end
        item
          Caption = 'Tamanho'
          Width = 120
        end>
    end
    object btnAnexarArquivo: TButton
      Left = 572
      Top = 4
      Width = 140
      Height = 25
      Caption = 'Anexar'
      Hint = 'Anexar Arquivo'
    end
    object btnRemoverAnexo: TButton
      Left = 572
      Top = 32
      Width = 140
      Height = 25
      Caption = 'Remover'
      Hint = 'Remover Anexo'
    end
  end
  object OpenDialog1: TOpenDialog
    Filter = '*.*'
  end
end
